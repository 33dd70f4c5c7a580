#include "core/program/reference_library.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/program/reference_library_text.h"
#include "core/text/windows1252.h"

namespace solvara {

namespace {

using Json = nlohmann::json;

constexpr double kGasConstant = 8.314462618;  // J/(K mol), CODATA 2018
constexpr double kReferenceKelvin = 298.15;

// Every reader names what it reads, so an error says which entry and field.
[[noreturn]] void fail(const std::string& where, const std::string& why) {
    throw ReferenceLibraryError("reference library, " + where + ": " + why);
}

const Json& member(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) fail(where, std::string("\"") + key + "\" is missing");
    return *found;
}

std::string text(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.is_string()) fail(where, std::string("\"") + key + "\" is not a text");
    return utf8ToWindows1252(value.get<std::string>());
}

std::string optionalText(const Json& object, const char* key, const std::string& where) {
    return object.contains(key) ? text(object, key, where) : std::string();
}

double number(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        fail(where, std::string("\"") + key + "\" is not a number");
    }
    return value.get<double>();
}

std::optional<double> optionalNumber(const Json& object, const char* key,
                                     const std::string& where) {
    if (!object.contains(key)) return std::nullopt;
    return number(object, key, where);
}

const Json& array(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.is_array()) fail(where, std::string("\"") + key + "\" is not a list");
    return value;
}

void requireSource(const std::map<std::string, std::string>& sources, const std::string& key,
                   const std::string& where) {
    if (!sources.contains(key)) fail(where, "source \"" + key + "\" is not among the sources");
}

LibraryPKEquation readEquation(const Json& json, const std::string& where) {
    LibraryPKEquation equation;
    equation.a = number(json, "A", where);
    equation.b = number(json, "B", where);
    equation.c = number(json, "C", where);
    equation.d = number(json, "D", where);
    equation.tMin = number(json, "tMin", where);
    equation.tMax = number(json, "tMax", where);
    equation.source = text(json, "source", where);
    return equation;
}

LibraryAcidStep readStep(const Json& json, const std::map<std::string, std::string>& sources,
                         const std::string& where) {
    LibraryAcidStep step;
    step.pK = number(json, "pK", where);
    step.deltaH = optionalNumber(json, "deltaH", where);
    step.deltaCp = optionalNumber(json, "deltaCp", where);
    step.source = text(json, "source", where);
    requireSource(sources, step.source, where);
    step.deltaHSource = optionalText(json, "deltaHSource", where);
    if (!step.deltaHSource.empty()) requireSource(sources, step.deltaHSource, where);
    if (json.contains("pKEquation")) {
        step.pKEquation = readEquation(json["pKEquation"], where + ", pKEquation");
        requireSource(sources, step.pKEquation->source, where);
    }
    step.note = optionalText(json, "note", where);
    return step;
}

LibraryAcid readAcid(const Json& json, const std::map<std::string, std::string>& sources) {
    LibraryAcid acid;
    acid.name = text(json, "name", "an acid");
    const std::string where = "acid \"" + windows1252ToUtf8(acid.name) + "\"";
    for (const Json& form : array(json, "forms", where)) {
        if (!form.is_string()) fail(where, "a form is not a text");
        acid.forms.push_back(utf8ToWindows1252(form.get<std::string>()));
    }
    acid.formula = json.contains("formula") ? text(json, "formula", where) : acid.forms.at(0);
    const Json& steps = array(json, "steps", where);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        acid.steps.push_back(
            readStep(steps[i], sources, where + ", step " + std::to_string(i + 1)));
    }
    if (acid.steps.empty() || acid.steps.size() > BLAcid::kMaxSteps) {
        fail(where, "needs 1 to 4 steps");
    }
    if (acid.forms.size() != acid.steps.size() + 1) fail(where, "needs one form more than steps");
    return acid;
}

LibraryReagent readReagent(const Json& json) {
    LibraryReagent reagent;
    reagent.name = text(json, "name", "a reagent");
    const std::string where = "reagent \"" + windows1252ToUtf8(reagent.name) + "\"";
    reagent.formula = text(json, "formula", where);
    reagent.isSolid = json.value("solid", false);
    if (!reagent.isSolid) reagent.concentration = number(json, "concentration", where);
    reagent.acid = text(json, "acid", where);
    reagent.multiplier = number(json, "multiplier", where);
    reagent.note = optionalText(json, "note", where);
    return reagent;
}

LibraryBufferGroup readGroup(const Json& json, const std::map<std::string, std::string>& sources) {
    LibraryBufferGroup group;
    group.name = text(json, "name", "a buffer group");
    const std::string where = "buffer group \"" + windows1252ToUtf8(group.name) + "\"";
    for (const Json& entry : array(json, "variants", where)) {
        LibraryVariant variant;
        variant.name = text(entry, "name", where);
        variant.firstReagent = text(entry, "first", where);
        variant.secondReagent = text(entry, "second", where);
        variant.mainComponent = text(entry, "mainComponent", where);
        variant.isDefault = entry.value("default", false);
        group.variants.push_back(std::move(variant));
    }
    if (std::ranges::count_if(group.variants, &LibraryVariant::isDefault) != 1) {
        fail(where, "needs exactly one default variant");
    }
    group.forcedIonicStrength = optionalNumber(json, "forcedIonicStrength", where);
    if (group.forcedIonicStrength) {
        group.salt = text(json, "salt", where);
        group.source = text(json, "source", where);
        requireSource(sources, group.source, where);
    }
    group.note = optionalText(json, "note", where);
    return group;
}

template <typename Entry>
const Entry* findByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

double LibraryPKEquation::pKAt(double kelvin) const {
    return a / kelvin + b + c * kelvin + d * std::log(kelvin);
}

double LibraryAcidStep::dpKadT() const {
    if (!deltaH) return 0.0;
    return -*deltaH * 1000.0 /
           (kGasConstant * kReferenceKelvin * kReferenceKelvin * std::log(10.0));
}

bool LibraryAcid::describes(const BLAcid& acid) const {
    if (acid.steps != static_cast<int>(steps.size())) return false;
    return std::equal(forms.begin(), forms.end(), acid.forms.begin());
}

const ReferenceLibrary& ReferenceLibrary::builtIn() {
    static const ReferenceLibrary library = parse(referenceLibraryText());
    return library;
}

ReferenceLibrary ReferenceLibrary::parse(std::string_view jsonText) {
    const Json json = Json::parse(jsonText, nullptr, false);
    if (json.is_discarded() || !json.is_object()) fail("the file", "is not a JSON object");
    ReferenceLibrary library;
    for (const auto& [key, value] : member(json, "sources", "the file").items()) {
        if (!value.is_string()) fail("source \"" + key + "\"", "is not a text");
        library.sources_[key] = utf8ToWindows1252(value.get<std::string>());
    }
    for (const Json& entry : array(json, "moieties", "the file")) {
        const std::string symbol = text(entry, "symbol", "a moiety");
        const std::string where = "moiety \"" + windows1252ToUtf8(symbol) + "\"";
        library.moieties_.push_back(
            {symbol, text(entry, "formula", where), optionalText(entry, "name", where)});
    }
    for (const Json& entry : array(json, "acids", "the file")) {
        library.acids_.push_back(readAcid(entry, library.sources_));
    }
    for (const Json& entry : array(json, "reagents", "the file")) {
        library.reagents_.push_back(readReagent(entry));
    }
    for (const Json& entry : array(json, "bufferGroups", "the file")) {
        library.groups_.push_back(readGroup(entry, library.sources_));
    }
    return library;
}

const LibraryAcid* ReferenceLibrary::FindAcid(std::string_view name) const {
    return findByName(acids_, name);
}

const LibraryReagent* ReferenceLibrary::FindReagent(std::string_view name) const {
    return findByName(reagents_, name);
}

const LibraryBufferGroup* ReferenceLibrary::FindBufferGroup(std::string_view name) const {
    return findByName(groups_, name);
}

const LibraryAcid* ReferenceLibrary::FindAcidByForms(const std::vector<std::string>& forms) const {
    const auto found = std::ranges::find(acids_, forms, &LibraryAcid::forms);
    return found == acids_.end() ? nullptr : &*found;
}

const LibraryAcid* ReferenceLibrary::FindAcidDescribing(const BLAcid& acid) const {
    if (!acid.stepsValid()) return nullptr;
    return FindAcidByForms(
        std::vector<std::string>(acid.forms.begin(), acid.forms.begin() + acid.steps + 1));
}

const LibraryMoiety* ReferenceLibrary::FindMoiety(std::string_view symbol) const {
    const auto found = std::ranges::find(moieties_, symbol, &LibraryMoiety::symbol);
    return found == moieties_.end() ? nullptr : &*found;
}

BLAcid makeClassicAcid(const LibraryAcid& entry, const ElementTable& table) {
    BLAcid acid;
    acid.name = entry.name;
    acid.setFormula(entry.formula, table);
    acid.steps = static_cast<int>(entry.steps.size());
    for (std::size_t form = 0; form < entry.forms.size(); ++form)
        acid.forms[form] = entry.forms[form];
    for (std::size_t step = 0; step < entry.steps.size(); ++step) {
        acid.pKa[step] = entry.steps[step].pK;
        acid.dpKadT[step] = entry.steps[step].dpKadT();
    }
    acid.updateDerived();
    acid.updateCharges(table);
    return acid;
}

}  // namespace solvara
