/*
 * Splits raw file bytes into lines and converts them to and from QString through the Windows-1252
 * code page. Lecteur_Lignes keeps the offsets of the next CR and the next LF ahead of its position
 * and cuts each line at the nearer one. Decouper_Lignes, and Lire_Lignes once Lire_Octets has
 * loaded the file, keep each line as an owned copy without its end. Representable_1252 checks text
 * before it is written, by encoding it and decoding the bytes back.
 */
#include "platform/lignes.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

// Both searches start at offset 0, and Suivante searches again only once a cached offset falls
// behind its position.
Lecteur_Lignes::Lecteur_Lignes(std::string_view octets)
    : octets_(octets), cr_(Chercher('\r', 0)), lf_(Chercher('\n', 0))
{
}

// Returns the offset of the first c at or after depuis, or the size of the bytes when there is
// none, so a missing line end reads as the end of input.
std::size_t Lecteur_Lignes::Chercher(char c, std::size_t depuis) const
{
    const std::size_t n = octets_.size();
    if (depuis >= n)
        return n;
    const void *p = std::memchr(octets_.data() + depuis, c, n - depuis);
    return p ? static_cast<std::size_t>(static_cast<const char *>(p) - octets_.data()) : n;
}

bool Lecteur_Lignes::Suivante(std::string_view &ligne)
{
    const std::size_t n = octets_.size();
    if (position_ >= n)
        return false;
    // The next CR and the next LF are each searched for once they lie behind: a file of one kind
    // of line end is never scanned for the other more than once.
    if (cr_ < position_)
        cr_ = Chercher('\r', position_);
    if (lf_ < position_)
        lf_ = Chercher('\n', position_);
    // For "a\r\nb\rc", the CR at 1 ends "a" and its following LF is skipped, giving position 3.
    // The CR at 4 then ends "b", and "c" ends at the size, 6.
    const std::size_t fin = std::min(cr_, lf_);
    debut_ = position_;
    ligne = octets_.substr(position_, fin - position_);
    // A trailing line end yields no empty last line: after "a\n" the position equals the size and
    // the next call returns false. Empty input gives no line at all.
    if (fin >= n)
        position_ = n;
    else if (octets_[fin] == '\r' && fin + 1 < n && octets_[fin + 1] == '\n')
        position_ = fin + 2;
    else
        position_ = fin + 1;
    return true;
}

Lignes Decouper_Lignes(std::string_view octets)
{
    Lignes lignes;
    Lecteur_Lignes lecteur(octets);
    std::string_view ligne;
    while (lecteur.Suivante(ligne))
        lignes.emplace_back(ligne);
    return lignes;
}

std::optional<std::string> Lire_Octets(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file of known size is read straight into the result, without a second copy.
    const qint64 taille = f.size();
    // A sequential device, or a reported size of 0, goes through readAll instead.
    if (taille > 0 && !f.isSequential()) {
        std::string s(static_cast<std::size_t>(taille), '\0');
        const qint64 lu = f.read(s.data(), taille);
        if (lu < 0 || f.error() != QFileDevice::NoError)
            return std::nullopt;
        s.resize(static_cast<std::size_t>(lu));
        // The file may have grown since size() was taken, so whatever is left is appended.
        if (!f.atEnd()) {
            const QByteArray reste = f.readAll();
            if (f.error() != QFileDevice::NoError)
                return std::nullopt;
            s.append(reste.constData(), static_cast<std::size_t>(reste.size()));
        }
        return s;
    }
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::optional<Lignes> Lire_Lignes(const QString &chemin)
{
    auto octets = Lire_Octets(chemin);
    if (!octets)
        return std::nullopt;
    return Decouper_Lignes(*octets);
}

QString Vers_QString(std::string_view octets)
{
    QStringDecoder d("windows-1252");
    return d.decode(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
}

std::string Depuis_QString(const QString &texte)
{
    QStringEncoder e("windows-1252");
    const QByteArray b = e.encode(texte);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

bool Representable_1252(const QString &texte)
{
    QStringEncoder e("windows-1252");
    const QByteArray b = e.encode(texte);
    if (e.hasError())
        return false;
    // Round trip: characters the code page lacks come back as something else.
    return Vers_QString(std::string_view(b.constData(), static_cast<std::size_t>(b.size()))) == texte;
}
