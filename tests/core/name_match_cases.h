#pragma once

// Measures found by a typed name, as the command line resolves them and as the
// lists' type-ahead selects them: one table for both, so that the same text
// finds the same measure in each.

#include <string_view>
#include <vector>

namespace mensor::testing_support {

struct NameCase
{
    const char* name;
    std::vector<std::string_view> names; // as a list shows them, in its order
    std::string_view typed;
    int selected; // the list's selected row before typing, -1 for none
    // The entry the list then has selected (the one selected before when
    // nothing fits)...
    std::string_view listFinds;
    // ...and what the command line finds: the match, every tied name, or none.
    std::vector<std::string_view> commandLineFinds;
};

inline const std::vector<std::string_view> kAreaNames = {
    "Egypt: Heseb",        "Egypt: Kha",
    "Egypt: Kha-Ta",       "Greece: Plethron (Square: 100x100 pous / 1x1 plethron)",
    "Rome: Actus Minimus", "Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)",
    "Rome: Iugerum",       "Rome: Pes Quadratus",
    "Rome: Quinaria",      "Today: Metric Square Meter",
};

inline const std::vector<std::string_view> kDistanceNames = {
    "Egypt: Djeba",
    "Greece: Pēchys",
    "Greece: Pēchys Basilēïos",
    "Greece: Pous (Attic Foot)",
    "Greece: Pygmē / Pous (Aeginian Foot)",
    "Greece: Stadion",
    "Rome: Actus",
    "Rome: Pes / Pes Monetalis",
    "Rome: Stadium",
    "Today: British Foot",
    "Today: British Mile",
    "Today: Metric Meter",
};

inline const std::vector<std::string_view> kGreekDistanceNames = {
    "Ελλάδα: Βασιλικός πήχυς", "Ελλάδα: Πήχυς", "Ελλάδα: Πους (αττικός)",
    "Ελλάδα: Στάδιο",          "Ρώμη: Actus",   "Ρώμη: Pes / Pes Monetalis",
    "Σήμερα: Βρετανικό μίλι",  "Σήμερα: Μέτρο",
};

// French sets a no-break space before the colon.
inline const std::vector<std::string_view> kFrenchDistanceNames = {
    "Aujourd’hui\u00A0: Mètre",
    "Grèce\u00A0: Stade",
    "Rome\u00A0: Actus",
    "Rome\u00A0: Stade",
};

inline const std::vector<std::string_view> kWeightNames = {
    "Byzantine: Grammata",
    "Rome: Libra",
    "Today: Metric Gram",
    "Today: Metric Kilogram",
};

inline const std::vector<std::string_view> kTemperatureNames = {
    "Today: Celsius (°C)",
    "Today: Rankine (°R)",
    "Today: Réaumur (°Ré)",
    "Today: Rømer (°Rø)",
};

inline const std::vector<NameCase> kNameCases = {
    {"own name after the region",
     kAreaNames,
     "pes",
     -1,
     "Rome: Pes Quadratus",
     {"Rome: Pes Quadratus"}},
    {"words begun from the own name",
     kAreaNames,
     "actus quad",
     4,
     "Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)",
     {"Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
    {"each word only begun",
     kAreaNames,
     "act quad",
     -1,
     "Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)",
     {"Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
    {"region and name",
     kAreaNames,
     "rom act min",
     -1,
     "Rome: Actus Minimus",
     {"Rome: Actus Minimus"}},
    {"word after a hyphen", kAreaNames, "ta", 0, "Egypt: Kha-Ta", {"Egypt: Kha-Ta"}},
    {"letter case", kDistanceNames, "STADION", -1, "Greece: Stadion", {"Greece: Stadion"}},
    {"accents left out",
     kDistanceNames,
     "pechys b",
     -1,
     "Greece: Pēchys Basilēïos",
     {"Greece: Pēchys Basilēïos"}},
    {"accents typed in capitals",
     kDistanceNames,
     "PĒCHYS BASILĒÏOS",
     -1,
     "Greece: Pēchys Basilēïos",
     {"Greece: Pēchys Basilēïos"}},
    {"a later word", kDistanceNames, "mile", 0, "Today: British Mile", {"Today: British Mile"}},
    {"word after a bracket",
     kDistanceNames,
     "attic",
     -1,
     "Greece: Pous (Attic Foot)",
     {"Greece: Pous (Attic Foot)"}},
    {"own name before a later word",
     kDistanceNames,
     "pous",
     3,
     "Greece: Pous (Attic Foot)",
     {"Greece: Pous (Attic Foot)"}},
    {"round again past the end",
     kDistanceNames,
     "stad",
     8,
     "Greece: Stadion",
     {"Greece: Stadion", "Rome: Stadium"}},
    {"tied names: the next one in the list",
     kDistanceNames,
     "stad",
     5,
     "Rome: Stadium",
     {"Greece: Stadion", "Rome: Stadium"}},
    {"Greek capitals without tonos",
     kGreekDistanceNames,
     "ΠΗΧΥΣ",
     -1,
     "Ελλάδα: Πήχυς",
     {"Ελλάδα: Πήχυς"}},
    {"Greek final sigma typed mid-word",
     kGreekDistanceNames,
     "βασιλικοσ",
     -1,
     "Ελλάδα: Βασιλικός πήχυς",
     {"Ελλάδα: Βασιλικός πήχυς"}},
    {"Greek region and a Latin name",
     kGreekDistanceNames,
     "ρωμη: pes",
     -1,
     "Ρώμη: Pes / Pes Monetalis",
     {"Ρώμη: Pes / Pes Monetalis"}},
    {"blank typed for a no-break space",
     kFrenchDistanceNames,
     "rome : st",
     -1,
     "Rome\u00A0: Stade",
     {"Rome\u00A0: Stade"}},
    {"French accents left out",
     kFrenchDistanceNames,
     "metre",
     -1,
     "Aujourd’hui\u00A0: Mètre",
     {"Aujourd’hui\u00A0: Mètre"}},
    {"letter with a stroke",
     kTemperatureNames,
     "romer",
     -1,
     "Today: Rømer (°Rø)",
     {"Today: Rømer (°Rø)"}},
    {"accented letters typed",
     kTemperatureNames,
     "RÉAUMUR",
     -1,
     "Today: Réaumur (°Ré)",
     {"Today: Réaumur (°Ré)"}},
    // A list follows the letters as they come, the command line wants the
    // best whole word: "gram" is on its way to "Grammata" in the list.
    {"beginning of the own name or a whole later word",
     kWeightNames,
     "gram",
     -1,
     "Byzantine: Grammata",
     {"Today: Metric Gram"}},
    {"ambiguous region",
     kAreaNames,
     "rome: act",
     -1,
     "Rome: Actus Minimus",
     {"Rome: Actus Minimus", "Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
    {"nothing fits", kDistanceNames, "xq", 6, "Rome: Actus", {}},
    // The list stays where the first letters led it ("met").
    {"words out of order", kDistanceNames, "meter metric", 6, "Today: Metric Meter", {}},
};

} // namespace mensor::testing_support
