#include "core/program/library_description.h"

#include <cstdio>
#include <initializer_list>
#include <set>
#include <string_view>

namespace solvara {
namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Appends the pieces; written out so, the text grows in place without temporaries.
void append(std::string& text, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) text.append(piece);
}

void appendSources(std::string& text, const ReferenceLibrary& library,
                   const std::set<std::string>& keys) {
    if (keys.empty()) return;
    text += "\nSources:\n";
    for (const std::string& key : keys) {
        const auto found = library.sources().find(key);
        append(text,
               {"[", key, "] ",
                found == library.sources().end() ? std::string_view("?") : found->second, "\n"});
    }
}

void appendStep(std::string& text, std::size_t ordinal, const LibraryAcidStep& step,
                std::set<std::string>& keys) {
    append(text, {"\nstep ", std::to_string(ordinal), ": pK (25 C, I = 0) = ", number(step.pK),
                  " [", step.source, "]\n"});
    keys.insert(step.source);
    if (step.deltaH) {
        append(text, {"  standard enthalpy = ", number(*step.deltaH), " kJ/mol"});
        if (!step.deltaHSource.empty()) {
            append(text, {" [", step.deltaHSource, "]"});
            keys.insert(step.deltaHSource);
        }
        append(text, {"\n  dpKa/dT = ", number(step.dpKadT()), " per K (from the enthalpy)\n"});
    } else {
        text += "  no enthalpy: dpKa/dT = 0\n";
    }
    if (step.deltaCp) {
        append(text, {"  heat capacity change = ", number(*step.deltaCp), " J/(K mol)\n"});
    }
    if (step.pKEquation) {
        const LibraryPKEquation& equation = *step.pKEquation;
        append(text,
               {"  pK = ", number(equation.a), "/T + ", number(equation.b), " + ",
                number(equation.c), " T + ", number(equation.d), " ln T, ", number(equation.tMin),
                " to ", number(equation.tMax), " C [", equation.source, "]\n"});
        keys.insert(equation.source);
    }
    if (!step.note.empty()) append(text, {"  note: ", step.note, "\n"});
}

}  // namespace

std::string describeLibraryAcid(const ReferenceLibrary& library, const LibraryAcid& acid) {
    std::string text = acid.name;
    text += "\nforms:";
    for (const std::string& form : acid.forms) append(text, {" ", form});
    text += "\n";
    std::set<std::string> keys;
    for (std::size_t i = 0; i < acid.steps.size(); ++i)
        appendStep(text, i + 1, acid.steps[i], keys);
    appendSources(text, library, keys);
    return text;
}

std::string describeLibraryReagent(const ReferenceLibrary& library, const LibraryReagent& reagent) {
    std::string text = reagent.name;
    append(text, {"\nformula: ", reagent.formula, "\n"});
    if (reagent.isSolid) {
        text += "solid";
    } else {
        append(text, {"stock ", number(reagent.concentration), " M"});
    }
    append(text, {"\ncarries: ", reagent.acid});
    if (reagent.multiplier != 1.0) append(text, {" x ", number(reagent.multiplier)});
    text += "\n";
    if (!reagent.note.empty()) append(text, {"note: ", reagent.note, "\n"});
    if (const LibraryAcid* acid = library.FindAcid(reagent.acid)) {
        text += "\n";
        text += describeLibraryAcid(library, *acid);
    }
    return text;
}

std::string describeLibraryBufferGroup(const ReferenceLibrary& library,
                                       const LibraryBufferGroup& group) {
    std::string text = group.name;
    text += "\n";
    for (const LibraryVariant& variant : group.variants) {
        append(text, {"\n", variant.name, variant.isDefault ? " (default)" : "", "\n  ",
                      variant.firstReagent, " + ", variant.secondReagent,
                      "\n  main component: ", variant.mainComponent, "\n"});
    }
    std::set<std::string> keys;
    if (group.forcedIonicStrength) {
        append(text, {"\nmade up to an ionic strength of ", number(*group.forcedIonicStrength),
                      " M with ", group.salt, " [", group.source, "]\n"});
        keys.insert(group.source);
    }
    if (!group.note.empty()) append(text, {"note: ", group.note, "\n"});
    appendSources(text, library, keys);
    return text;
}

}  // namespace solvara
