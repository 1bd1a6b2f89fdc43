// Log lines for the award counts: confirmed QSOs of chosen départements, bands and modes.
#pragma once

#include "support/test_support.h"

#include "log/qso.h"
#include "platform/colonnes.h"

#include <string>
#include <vector>

namespace journal_diplomes {

// The 96 départements of metropolitan France, as the entry stores them ("2a", "2b").
inline std::vector<std::string> Departements()
{
    std::vector<std::string> d;
    for (int n = 1; n <= 95; ++n)
        if (n != 20)
            d.push_back((n < 10 ? "0" : "") + std::to_string(n));
    d.push_back("2a");
    d.push_back("2b");
    return d;
}

// A record on that band, in that département and mode, with that QSL state.
inline std::string Qso(const std::string &departement, const std::string &bande, char etat = '3',
                       const std::string &mode = "SSB", const std::string &date = "01/01/21",
                       const std::string &indicatif = "F1AAA")
{
    std::string r = Record_Test(date, indicatif, "12:00", bande, departement, "JN18EU", etat);
    r.replace(static_cast<std::size_t>(Col::Mode.debut - 1), static_cast<std::size_t>(Col::Mode.largeur),
              Cadre(mode, Col::Mode.largeur));
    return r;
}

// The log list of these records, numbered from 1.
struct Journal {
    std::vector<std::string> lignes;
    Journal &Ajouter(const std::string &record)
    {
        lignes.push_back(Ligne_Liste(static_cast<int>(lignes.size()) + 1, record));
        return *this;
    }
    // The first n départements on a band, confirmed, in SSB.
    Journal &Bande(const std::string &bande, int n, const std::string &mode = "SSB")
    {
        const auto d = Departements();
        for (int i = 0; i < n; ++i)
            Ajouter(Qso(d[static_cast<std::size_t>(i)], bande, '4', mode));
        return *this;
    }
    // One département in each of the first n provinces, on a band, confirmed, in SSB.
    Journal &Provinces(const std::string &bande, int n)
    {
        static const char *const une_par_province[] = {"67", "24", "03", "14", "21", "22", "18", "08",
                                                       "2a", "25", "27", "11", "19", "54", "09", "59",
                                                       "44", "02", "16", "04", "75", "01"};
        for (int i = 0; i < n; ++i)
            Ajouter(Qso(une_par_province[i], bande, '3'));
        return *this;
    }
};

} // namespace journal_diplomes
