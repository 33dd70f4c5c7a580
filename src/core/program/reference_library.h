#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/bl_acid.h"
#include "core/chemistry/element_table.h"

namespace solvara {

// A moiety the library's formulas use; its molar mass follows from its
// formula and the element table it is added to.
struct LibraryMoiety {
    std::string symbol;
    std::string formula;
    std::string name;
};

// pK as a function of the absolute temperature T, valid from tMin to tMax
// (degC): pK = A/T + B + C*T + D*ln(T).
struct LibraryPKEquation {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double tMin = 0.0;
    double tMax = 0.0;
    std::string source;

    double pKAt(double kelvin) const;
};

// One ionization at 25 degC and I = 0, with the keys of the sources of its
// numbers. A quantity no source gives is absent.
struct LibraryAcidStep {
    double pK = 0.0;
    std::optional<double> deltaH;   // kJ/mol
    std::optional<double> deltaCp;  // J/(K mol)
    std::string source;
    std::string deltaHSource;  // when deltaH and deltaCp come from elsewhere than the pK
    std::optional<LibraryPKEquation> pKEquation;
    std::string note;

    // The slope at 298.15 K by van 't Hoff, -deltaH/(R T^2 ln 10); 0 without
    // an enthalpy, the classic model's "no temperature dependence".
    double dpKadT() const;
};

struct LibraryAcid {
    std::string name;
    std::string formula;             // the acid's own formula, as the acid editor shows it
    std::vector<std::string> forms;  // canonical, most protonated first
    std::vector<LibraryAcidStep> steps;

    // True when `acid` has exactly these forms, as a copy of this entry has.
    bool describes(const BLAcid& acid) const;
};

struct LibraryReagent {
    std::string name;
    std::string formula;
    bool isSolid = false;
    double concentration = 1.0;  // mol/L of a stock
    std::string acid;            // the library acid it carries
    double multiplier = 1.0;     // units of that acid per formula unit
    std::string note;
};

struct LibraryVariant {
    std::string name;
    std::string firstReagent;
    std::string secondReagent;
    std::string mainComponent;  // an acid name
    bool isDefault = false;
};

struct LibraryBufferGroup {
    std::string name;
    std::vector<LibraryVariant> variants;
    // The ionic strength the buffer is usually made up to, and the salt
    // that brings it there.
    std::optional<double> forcedIonicStrength;
    std::string salt;
    std::string source;
    std::string note;
};

class ReferenceLibraryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The cited reference library of buffer substances. Texts are held as the
// core holds every text, in Windows-1252.
class ReferenceLibrary {
  public:
    // The library the program ships, read once from the text built into it.
    static const ReferenceLibrary& builtIn();
    // Throws ReferenceLibraryError naming the entry and field at fault.
    static ReferenceLibrary parse(std::string_view jsonText);

    const std::map<std::string, std::string>& sources() const noexcept { return sources_; }
    const std::vector<LibraryMoiety>& moieties() const noexcept { return moieties_; }
    const std::vector<LibraryAcid>& acids() const noexcept { return acids_; }
    const std::vector<LibraryReagent>& reagents() const noexcept { return reagents_; }
    const std::vector<LibraryBufferGroup>& bufferGroups() const noexcept { return groups_; }

    const LibraryAcid* FindAcid(std::string_view name) const;
    const LibraryReagent* FindReagent(std::string_view name) const;
    const LibraryBufferGroup* FindBufferGroup(std::string_view name) const;
    // The entry whose forms are exactly these, so that a copy of an acid, in
    // a database or a document, finds its thermodynamic data again.
    const LibraryAcid* FindAcidByForms(const std::vector<std::string>& forms) const;
    const LibraryAcid* FindAcidDescribing(const BLAcid& acid) const;
    // The moiety of that symbol; none when the library defines none.
    const LibraryMoiety* FindMoiety(std::string_view symbol) const;

  private:
    std::map<std::string, std::string> sources_;
    std::vector<LibraryMoiety> moieties_;
    std::vector<LibraryAcid> acids_;
    std::vector<LibraryReagent> reagents_;
    std::vector<LibraryBufferGroup> groups_;
};

// A database acid carrying the entry's classic fields: pKa the 25 degC
// value, dpKa/dT from the enthalpy. `table` must hold the moieties its
// forms use.
BLAcid makeClassicAcid(const LibraryAcid& entry, const ElementTable& table);

}  // namespace solvara
