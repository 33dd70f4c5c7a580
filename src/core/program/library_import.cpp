#include "core/program/library_import.h"

#include <cmath>
#include <memory>

#include "core/buffer/buffer.h"
#include "core/chemistry/chemical_formula.h"

namespace solvara {

namespace {

// Multipliers are small whole numbers or halves; anything further off means
// the formula did not resolve to the acid the entry names.
constexpr double kMultiplierTolerance = 1e-9;

std::string inQuotes(std::string_view text) {
    std::string quotedText;
    quotedText.reserve(text.size() + 2);
    quotedText.push_back('"');
    quotedText.append(text);
    quotedText.push_back('"');
    return quotedText;
}

// Walks the formula as the parser does, longest symbol first, and adds every
// library moiety met where the table knows no symbol at least as long.
int addLibraryMoieties(ElementTable& table, const ReferenceLibrary& library,
                       std::string_view formula) {
    int added = 0;
    std::size_t position = 0;
    while (position < formula.size()) {
        const LibraryMoiety* longest = nullptr;
        for (const LibraryMoiety& moiety : library.moieties()) {
            if (formula.substr(position).starts_with(moiety.symbol) &&
                (longest == nullptr || moiety.symbol.size() > longest->symbol.size())) {
                longest = &moiety;
            }
        }
        const SymbolMatch known = table.findLongestPrefix(formula.substr(position));
        const bool tableKnowsAsLong =
            longest != nullptr && known.position >= 0 &&
            static_cast<std::size_t>(known.length) >= longest->symbol.size();
        if (longest == nullptr || tableKnowsAsLong) {
            position += static_cast<std::size_t>(known.length);
            continue;
        }
        const double mass = ChemicalFormula(table, longest->formula).molarMass();
        if (table.add(Element(longest->symbol, longest->formula, longest->name, mass, 4)) >= 0) {
            ++added;
        }
        position += longest->symbol.size();
    }
    return added;
}

}  // namespace

const BLAcid* findCopyOfLibraryAcid(const BLAcidDatabase& acids, const LibraryAcid& entry) {
    for (int position = 0; position < acids.Count(); ++position) {
        if (entry.describes(acids.At(position))) return &acids.At(position);
    }
    return nullptr;
}

std::string libraryAcidConflict(const BLAcidDatabase& acids, const LibraryAcid& entry) {
    if (acids.FindByName(entry.name) != nullptr) {
        return "acid " + inQuotes(entry.name) +
               ": the name is taken in the database by an acid with other forms";
    }
    for (const std::string& form : entry.forms) {
        if (acids.HasForm(form)) {
            return "acid " + inQuotes(entry.name) + ": another acid of the database has the form " +
                   inQuotes(form);
        }
    }
    return {};
}

int addLibraryAcidMoieties(ElementTable& table, const ReferenceLibrary& library,
                           const LibraryAcid& entry) {
    int added = addLibraryMoieties(table, library, entry.formula);
    for (const std::string& form : entry.forms) added += addLibraryMoieties(table, library, form);
    return added;
}

void LibraryImport::report(std::string problem) { result_.problems.push_back(std::move(problem)); }

const BLAcid* LibraryImport::ensureAcid(const LibraryAcid& entry) {
    if (const BLAcid* existing = findCopyOfLibraryAcid(program_.acids, entry)) return existing;
    if (std::string conflict = libraryAcidConflict(program_.acids, entry); !conflict.empty()) {
        report(std::move(conflict));
        return nullptr;
    }
    result_.moieties += addLibraryAcidMoieties(program_.elements, library_, entry);
    if (!program_.acids.Add(makeClassicAcid(entry, program_.elements), true)) {
        report("acid " + inQuotes(entry.name) + ": the database has no id left");
        return nullptr;
    }
    ++result_.acids;
    return &program_.acids.At(program_.acids.Count() - 1);
}

const Reagent* LibraryImport::ensureReagent(std::string_view name) {
    if (const Reagent* existing = program_.reagents.FindByName(name)) return existing;
    const LibraryReagent* entry = library_.FindReagent(name);
    if (entry == nullptr) {
        report("reagent " + inQuotes(name) + " is neither in the database nor in the library");
        return nullptr;
    }
    const LibraryAcid* acidEntry = library_.FindAcid(entry->acid);
    const BLAcid* acid = acidEntry != nullptr ? ensureAcid(*acidEntry) : nullptr;
    if (acid == nullptr) {
        report("reagent " + inQuotes(name) + ": its acid " + inQuotes(entry->acid) +
               " cannot be added");
        return nullptr;
    }
    Reagent reagent(program_);
    reagent.name = entry->name;
    reagent.formula = entry->formula;
    reagent.concentration = entry->concentration;
    reagent.isSolid = entry->isSolid;
    if (!reagent.analyze(true) ||
        std::abs(reagent.multiplierOf(acid->id) - entry->multiplier) > kMultiplierTolerance) {
        report("reagent " + inQuotes(name) + ": its formula does not resolve to " +
               inQuotes(acid->name) + " in this database");
        return nullptr;
    }
    if (!program_.reagents.Add(reagent)) {
        report("reagent " + inQuotes(name) + ": the database has no id left");
        return nullptr;
    }
    ++result_.reagents;
    return program_.reagents.FindById(reagent.id);
}

int LibraryImport::addVariants(const LibraryBufferGroup& group) {
    BufferDatabase& buffers = program_.buffers;
    const bool hasDefault = buffers.DefaultVariant(group.name) != nullptr;
    int added = 0;
    for (const LibraryVariant& variant : group.variants) {
        if (buffers.FindVariant(group.name, variant.name) != nullptr) continue;
        const Reagent* first = ensureReagent(variant.firstReagent);
        const Reagent* second = ensureReagent(variant.secondReagent);
        const LibraryAcid* mainEntry = library_.FindAcid(variant.mainComponent);
        const BLAcid* main = mainEntry != nullptr
                                 ? ensureAcid(*mainEntry)
                                 : program_.acids.FindByName(variant.mainComponent);
        if (first == nullptr || second == nullptr || main == nullptr) {
            report("buffer " + inQuotes(group.name + ": " + variant.name) +
                   ": what it needs cannot be added");
            continue;
        }
        // Made only now, so that a group none of whose variants can be copied is not left empty.
        if (buffers.FindGroup(group.name) == nullptr) buffers.AddGroup(group.name);
        auto buffer = std::make_unique<Buffer>(program_);
        buffer->name = variant.name;
        buffer->SetFirstReagent(*first);
        buffer->SetSecondReagent(*second);
        buffer->SetMainComponent(main->id);
        buffer->isDefaultVariant = variant.isDefault && !hasDefault;
        if (buffers.AddVariant(group.name, std::move(buffer)) == nullptr) {
            report("buffer " + inQuotes(group.name + ": " + variant.name) + " cannot be stored");
            continue;
        }
        ++added;
    }
    result_.buffers += added;
    return added;
}

bool LibraryImport::AddAcid(std::string_view name) {
    const LibraryAcid* entry = library_.FindAcid(name);
    if (entry == nullptr) {
        report("acid " + inQuotes(name) + " is not in the library");
        return false;
    }
    if (const BLAcid* existing = findCopyOfLibraryAcid(program_.acids, *entry)) {
        report("acid " + inQuotes(name) + " is already in the database as " +
               inQuotes(existing->name));
        return false;
    }
    return ensureAcid(*entry) != nullptr;
}

bool LibraryImport::AddReagent(std::string_view name) {
    if (library_.FindReagent(name) == nullptr) {
        report("reagent " + inQuotes(name) + " is not in the library");
        return false;
    }
    if (program_.reagents.FindByName(name) != nullptr) {
        report("reagent " + inQuotes(name) + ": the name is taken in the database");
        return false;
    }
    return ensureReagent(name) != nullptr;
}

bool LibraryImport::AddBufferGroup(std::string_view name) {
    const LibraryBufferGroup* group = library_.FindBufferGroup(name);
    if (group == nullptr) {
        report("buffer group " + inQuotes(name) + " is not in the library");
        return false;
    }
    if (addVariants(*group) > 0) return true;
    if (result_.problems.empty()) {
        report("buffer group " + inQuotes(name) + " is already in the database");
    }
    return false;
}

void LibraryImport::AddAll() {
    for (const LibraryAcid& acid : library_.acids()) ensureAcid(acid);
    for (const LibraryReagent& reagent : library_.reagents()) ensureReagent(reagent.name);
    for (const LibraryBufferGroup& group : library_.bufferGroups()) addVariants(group);
}

std::string describeLibraryAddition(const LibraryAddResult& result) {
    return "Added " + std::to_string(result.entries()) + " entries from the reference library (" +
           std::to_string(result.acids) + " acids, " + std::to_string(result.reagents) +
           " reagents, " + std::to_string(result.buffers) + " buffers).";
}

}  // namespace solvara
