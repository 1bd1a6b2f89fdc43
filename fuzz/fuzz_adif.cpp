// libFuzzer target: the ADIF reader and the conversion of its records.
#include "controles_fuzz.h"

#include "interchange/adif_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    static const std::vector<std::string> liste = {
        Ligne_Liste(1, Construire_Enregistrement({"01/01/20", "F1ABC", "12:00", "12:00", "", "", "14 Mhz", "SSB", "59",
                                                  "59", "", "Pierre"}))};
    const std::string_view texte(reinterpret_cast<const char *>(donnees), taille);
    const Bloc_Import b = Lire_ADIF(texte, {"JN18AB", &liste});
    Verifier_Records(b.records);
    Verifier_Fusion(b);
    // The reader alone, field by field: every value lies inside the input.
    Lecteur_ADIF l(texte);
    Enregistrement_ADIF r;
    while (l.Suivant(r))
        for (const auto &c : r.champs)
            if (c.valeur.data() < texte.data() || c.valeur.data() + c.valeur.size() > texte.data() + texte.size())
                std::abort();
    return 0;
}
