// libFuzzer target: the reader of files in the program's own layout.
#include "controles_fuzz.h"

#include "interchange/vrn_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const Bloc_Import b = Lire_VRN(std::string_view(reinterpret_cast<const char *>(donnees), taille), "JN18AB");
    if (b.erreur.isEmpty() == b.records.empty())
        std::abort();
    // Only whole records are taken (a blank distance and azimuth may be filled in).
    Verifier_Records(b.records);
    Verifier_Fusion(b);
    return 0;
}
