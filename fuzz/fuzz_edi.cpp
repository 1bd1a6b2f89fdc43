// libFuzzer target: the EDI reader and the conversion of its records.
#include "controles_fuzz.h"

#include "interchange/edi_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char *>(donnees), taille);
    const Bloc_Import b = Lire_EDI(texte, "JN18AB");
    if (b.erreur.isEmpty() == b.records.empty())
        std::abort();
    Verifier_Records(b.records);
    Verifier_Fusion(b);
    Bande_EDI(texte.substr(0, 64));
    Mode_EDI(texte.substr(0, 16));
    return 0;
}
