#include "cli/library_list.h"

#include <set>
#include <vector>

#include "cli/text_table.h"
#include "core/text/windows1252.h"

namespace solvara {
namespace {

std::string utf8(const std::string& text) { return windows1252ToUtf8(text); }

nlohmann::json optionalNumber(const std::optional<double>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json stepJson(const LibraryAcidStep& step) {
    nlohmann::json json{{"pK", step.pK},
                        {"deltaH", optionalNumber(step.deltaH)},
                        {"deltaCp", optionalNumber(step.deltaCp)},
                        {"dpKadT", step.dpKadT()},
                        {"source", step.source}};
    if (!step.deltaHSource.empty()) json["deltaHSource"] = step.deltaHSource;
    if (step.pKEquation) {
        const LibraryPKEquation& equation = *step.pKEquation;
        json["pKEquation"] = {{"A", equation.a},          {"B", equation.b},
                              {"C", equation.c},          {"D", equation.d},
                              {"tMin", equation.tMin},    {"tMax", equation.tMax},
                              {"source", equation.source}};
    }
    if (!step.note.empty()) json["note"] = utf8(step.note);
    return json;
}

nlohmann::json acidsJson(const ReferenceLibrary& library) {
    nlohmann::json list = nlohmann::json::array();
    for (const LibraryAcid& acid : library.acids()) {
        nlohmann::json forms = nlohmann::json::array();
        for (const std::string& form : acid.forms) forms.push_back(utf8(form));
        nlohmann::json steps = nlohmann::json::array();
        for (const LibraryAcidStep& step : acid.steps) steps.push_back(stepJson(step));
        list.push_back({{"name", utf8(acid.name)},
                        {"formula", utf8(acid.formula)},
                        {"forms", forms},
                        {"steps", steps}});
    }
    return list;
}

nlohmann::json reagentsJson(const ReferenceLibrary& library) {
    nlohmann::json list = nlohmann::json::array();
    for (const LibraryReagent& reagent : library.reagents()) {
        nlohmann::json json{{"name", utf8(reagent.name)},
                            {"formula", utf8(reagent.formula)},
                            {"isSolid", reagent.isSolid},
                            {"acid", utf8(reagent.acid)},
                            {"multiplier", reagent.multiplier}};
        if (!reagent.isSolid) json["concentration"] = reagent.concentration;
        if (!reagent.note.empty()) json["note"] = utf8(reagent.note);
        list.push_back(json);
    }
    return list;
}

nlohmann::json buffersJson(const ReferenceLibrary& library) {
    nlohmann::json list = nlohmann::json::array();
    for (const LibraryBufferGroup& group : library.bufferGroups()) {
        nlohmann::json variants = nlohmann::json::array();
        for (const LibraryVariant& variant : group.variants) {
            variants.push_back({{"name", utf8(variant.name)},
                                {"firstReagent", utf8(variant.firstReagent)},
                                {"secondReagent", utf8(variant.secondReagent)},
                                {"mainComponent", utf8(variant.mainComponent)},
                                {"isDefaultVariant", variant.isDefault}});
        }
        nlohmann::json json{{"name", utf8(group.name)}, {"variants", variants}};
        if (group.forcedIonicStrength) {
            json["forcedIonicStrength"] = *group.forcedIonicStrength;
            json["salt"] = utf8(group.salt);
            json["source"] = group.source;
        }
        if (!group.note.empty()) json["note"] = utf8(group.note);
        list.push_back(json);
    }
    return list;
}

// The keys the listed entries cite, so a part lists only its own sources.
std::set<std::string> citedSources(const ReferenceLibrary& library, const std::string& part) {
    std::set<std::string> keys;
    if (part.empty() || part == "acids") {
        for (const LibraryAcid& acid : library.acids()) {
            for (const LibraryAcidStep& step : acid.steps) {
                keys.insert(step.source);
                if (!step.deltaHSource.empty()) keys.insert(step.deltaHSource);
                if (step.pKEquation) keys.insert(step.pKEquation->source);
            }
        }
    }
    if (part.empty() || part == "buffers") {
        for (const LibraryBufferGroup& group : library.bufferGroups()) {
            if (!group.source.empty()) keys.insert(group.source);
        }
    }
    return keys;
}

std::string optionalNumberText(const std::optional<double>& value, CFloatNumbersString& numbers) {
    return value ? numbers.formatCompact(*value) : "-";
}

std::vector<TextRow> acidRows(const ReferenceLibrary& library, CFloatNumbersString& numbers) {
    std::vector<TextRow> rows{{"name", "forms", "step", "pK (25 C, I=0)", "dH kJ/mol",
                               "dCp J/(K mol)", "dpKa/dT", "source"}};
    for (const LibraryAcid& acid : library.acids()) {
        std::string forms;
        for (const std::string& form : acid.forms) forms += (forms.empty() ? "" : ", ") + form;
        for (std::size_t i = 0; i < acid.steps.size(); ++i) {
            const LibraryAcidStep& step = acid.steps[i];
            rows.push_back({i == 0 ? acid.name : "", i == 0 ? forms : "", std::to_string(i + 1),
                            numbers.formatCompact(step.pK),
                            optionalNumberText(step.deltaH, numbers),
                            optionalNumberText(step.deltaCp, numbers),
                            numbers.formatCompact(step.dpKadT()), step.source});
        }
    }
    return rows;
}

std::vector<TextRow> reagentRows(const ReferenceLibrary& library, CFloatNumbersString& numbers) {
    std::vector<TextRow> rows{{"name", "formula", "stock", "acid"}};
    for (const LibraryReagent& reagent : library.reagents()) {
        const std::string stock =
            reagent.isSolid ? "solid" : numbers.formatSignificant(reagent.concentration, 0) + " M";
        rows.push_back({reagent.name, reagent.formula, stock, reagent.acid});
    }
    return rows;
}

std::vector<TextRow> bufferRows(const ReferenceLibrary& library, CFloatNumbersString& numbers) {
    std::vector<TextRow> rows{{"group", "variant", "first reagent", "second reagent",
                               "main component", "default", "ionic strength"}};
    for (const LibraryBufferGroup& group : library.bufferGroups()) {
        for (const LibraryVariant& variant : group.variants) {
            const std::string strength =
                group.forcedIonicStrength
                    ? numbers.formatCompact(*group.forcedIonicStrength) + " M with " + group.salt
                    : "";
            rows.push_back({group.name, variant.name, variant.firstReagent, variant.secondReagent,
                            variant.mainComponent, variant.isDefault ? "yes" : "", strength});
        }
    }
    return rows;
}

}  // namespace

nlohmann::json libraryJson(const ReferenceLibrary& library, const std::string& part) {
    nlohmann::json json = nlohmann::json::object();
    if (part.empty() || part == "acids") json["acids"] = acidsJson(library);
    if (part.empty() || part == "reagents") json["reagents"] = reagentsJson(library);
    if (part.empty() || part == "buffers") json["buffers"] = buffersJson(library);
    nlohmann::json sources = nlohmann::json::object();
    for (const std::string& key : citedSources(library, part)) {
        sources[key] = utf8(library.sources().at(key));
    }
    json["sources"] = sources;
    return json;
}

void printLibrary(std::ostream& out, const ReferenceLibrary& library, const std::string& part,
                  CFloatNumbersString& numbers) {
    const auto section = [&](const char* title, const std::vector<TextRow>& rows) {
        out << title << ":\n";
        printTable(out, rows);
        out << '\n';
    };
    if (part.empty() || part == "acids") section("acids", acidRows(library, numbers));
    if (part.empty() || part == "reagents") section("reagents", reagentRows(library, numbers));
    if (part.empty() || part == "buffers") section("buffers", bufferRows(library, numbers));
    const std::set<std::string> keys = citedSources(library, part);
    if (keys.empty()) return;
    out << "sources:\n";
    for (const std::string& key : keys)
        out << "  " << key << ": " << utf8(library.sources().at(key)) << '\n';
}

}  // namespace solvara
