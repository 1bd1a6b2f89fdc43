#include "log/geometrie.h"

#include "platform/colonnes.h"

#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

using namespace Geodesie;

namespace {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void Vider_Moities_Hautes()
{
    _mm256_zeroupper();
}
#endif

// Qt's drawing code and the web engine's start-up leave the upper halves of the AVX registers
// in use on the user-interface thread. Every plain SSE instruction then waits on them, which
// makes the trigonometry below four times slower. Clearing them first costs next to nothing.
void Registres_Propres()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        Vider_Moities_Hautes();
#endif
}

} // namespace

int Rang_Lettre(char lettre)
{
    const int c = static_cast<unsigned char>(lettre);
    return c > 96 ? c - 97 : c - 65;
}

namespace {
int Chiffre(char c)
{
    return static_cast<unsigned char>(c) - 48;
}
char C(const std::string &l, std::size_t i)
{
    return i < l.size() ? l[i] : 'A';
}
} // namespace

double Longitude_Locator(const std::string &l)
{
    const double entier = Rang_Lettre(C(l, 0)) * 20 - 180 + Chiffre(C(l, 2)) * 2;
    const double lambda = (Rang_Lettre(C(l, 4)) / 12.0 + 1.0 / 24.0) + entier;
    return lambda * (Pi / 180);
}

double Latitude_Locator(const std::string &l)
{
    const double entier = Rang_Lettre(C(l, 1)) * 10 - 90 + Chiffre(C(l, 3));
    const double phi = (Rang_Lettre(C(l, 5)) / 24.0 + 1.0 / 48.0) + entier;
    return phi * (Pi / 180);
}

double Arc_Cosinus_Partiel(double x)
{
    // Two locators of one sub-square, antipodes or a rounding just past 1 put x on or outside
    // the bounds, where x / sqrt(1 - x^2) has no finite value: take the limit there.
    if (!(x > -1.0))
        return Pi_Sur_2;
    if (!(x < 1.0))
        return -Pi_Sur_2;
    return -std::atan(x / std::sqrt(1 - x * x));
}

namespace {

double Distance_Brute(const std::string &A, const std::string &B)
{
    const double la = Longitude_Locator(A), pa = Latitude_Locator(A);
    const double lb = Longitude_Locator(B), pb = Latitude_Locator(B);
    const double x = std::cos(la - lb) * std::cos(pa) * std::cos(pb) + std::sin(pb) * std::sin(pa);
    const double angle = Pi_Sur_2 + Arc_Cosinus_Partiel(x);
    return Circonference_Terre * angle / (Pi + Pi);
}

} // namespace

long Distance_Km(const std::string &A, const std::string &B)
{
    Registres_Propres();
    return static_cast<long>(std::floor(Distance_Brute(A, B) + 0.5));
}

int Azimut_Degres(const std::string &A, const std::string &B)
{
    Registres_Propres();
    const double la = Longitude_Locator(A), pa = Latitude_Locator(A);
    const double lb = Longitude_Locator(B), pb = Latitude_Locator(B);
    const double delta = la - lb;
    const double d = Distance_Brute(A, B);
    const double c = d / Rayon_Terre;
    const double sc = std::sin(c);
    double y;
    if (std::fabs(std::cos(pa) * sc) < 1e-300) {
        // Same sub-square or antipodes: no bearing; north by convention.
        y = 0.999999999;
    } else {
        y = (std::sin(pb) - std::sin(pa) * std::cos(c)) / (std::cos(pa) * sc);
    }
    if (!(y >= -1))
        y = std::isnan(y) ? 0.999999999 : -0.999999999;
    if (y > 1)
        y = 0.999999999;
    const double beta = Arc_Cosinus_Partiel(y) + Pi_Sur_2;
    double degres = Rad_Deg * beta;
    if (delta > 0)
        degres = 360 - degres;
    return static_cast<int>(std::floor(degres + 0.5));
}

bool Locator_Calculable(const std::string &locator)
{
    const std::string l = Trim(locator);
    if (l.size() != 6)
        return false;
    auto lettre = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    return lettre(l[0]) && lettre(l[1]) && chiffre(l[2]) && chiffre(l[3]) && lettre(l[4]) && lettre(l[5]);
}

std::optional<std::string> Calcul_Distance(const std::string &A, std::string &B)
{
    B = Left(Trim(B), 6);
    if (B.size() < 6)
        return std::nullopt;
    return std::to_string(Distance_Km(A, B));
}

std::optional<int> Calcul_Azimut(const std::string &A, const std::string &B)
{
    const std::string b = Trim(B);
    if (b.size() < 6)
        return std::nullopt;
    return Azimut_Degres(A, Left(b, 6));
}
