#include "interchange/adif_import.h"

#include "interchange/bandes_import.h"
#include "interchange/texte_import.h"
#include "log/qso.h"
#include "log/tables.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::size_t Longueur_Nom_Maximum = 128;

char Maj(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// Same name in any case; `majuscules` is given in upper case.
bool Meme_Nom(std::string_view nom, std::string_view majuscules)
{
    if (nom.size() != majuscules.size())
        return false;
    for (std::size_t i = 0; i < nom.size(); ++i)
        if (Maj(nom[i]) != majuscules[i])
            return false;
    return true;
}

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

bool Lettre_Ou_Chiffre(char c)
{
    return Chiffre(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

struct Balise {
    std::string_view nom;
    std::size_t longueur = 0;
    bool a_longueur = false;
    std::size_t fin = 0; // just after '>'
};

// The tag that begins at t[i] == '<': <NAME>, <NAME:len> or <NAME:len:type>. False for a "<"
// that begins no tag.
bool Lire_Balise(std::string_view t, std::size_t i, Balise &b)
{
    // What a byte is in a tag's name: part of it (0), its end ':' or '>' (1), or a byte that
    // no name holds, '<' or a blank or control character (2).
    static constexpr auto classe = [] {
        std::array<unsigned char, 256> c{};
        for (int k = 0; k <= ' '; ++k)
            c[static_cast<std::size_t>(k)] = 2;
        c['<'] = 2;
        c[':'] = c['>'] = 1;
        return c;
    }();
    const std::size_t n = t.size();
    const std::size_t limite = std::min(n, i + 1 + Longueur_Nom_Maximum);
    std::size_t j = i + 1;
    while (j < limite && classe[static_cast<unsigned char>(t[j])] == 0)
        ++j;
    if (j >= n || classe[static_cast<unsigned char>(t[j])] != 1 || j == i + 1)
        return false;
    b.nom = t.substr(i + 1, j - i - 1);
    if (t[j] == '>') {
        b.a_longueur = false;
        b.longueur = 0;
        b.fin = j + 1;
        return true;
    }
    ++j; // ':'
    std::size_t longueur = 0;
    const std::size_t debut_chiffres = j;
    while (j < n && Chiffre(t[j])) {
        if (longueur < n + 1)
            longueur = longueur * 10 + static_cast<std::size_t>(t[j] - '0');
        ++j;
    }
    if (j == debut_chiffres || j >= n)
        return false;
    if (t[j] == ':') {
        ++j;
        const std::size_t debut_type = j;
        while (j < n && Lettre_Ou_Chiffre(t[j]) && j - debut_type < 8)
            ++j;
    }
    if (j >= n || t[j] != '>')
        return false;
    b.a_longueur = true;
    b.longueur = longueur;
    b.fin = j + 1;
    return true;
}

// Just after the header's <EOH>, or npos when the text has none.
std::size_t Fin_Entete(std::string_view t)
{
    std::size_t p = 0;
    while (true) {
        const void *q = std::memchr(t.data() + p, '<', t.size() - p);
        if (!q)
            return std::string_view::npos;
        p = static_cast<std::size_t>(static_cast<const char *>(q) - t.data());
        Balise b;
        if (Lire_Balise(t, p, b) && Meme_Nom(b.nom, "EOH"))
            return b.fin;
        ++p;
    }
}

// The number of two digits at v[i] (the caller has checked they are digits).
int Deux_Chiffres(const std::string &v, std::size_t i)
{
    return (v[i] - '0') * 10 + (v[i + 1] - '0');
}

// yyyymmdd of a real calendar date.
bool Date_ADIF(const std::string &v, Moment_QSO &m)
{
    if (v.size() != 8 || !Est_Nombre(v))
        return false;
    const int a = Deux_Chiffres(v, 0) * 100 + Deux_Chiffres(v, 2), mo = Deux_Chiffres(v, 4), j = Deux_Chiffres(v, 6);
    static constexpr int jours[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || j < 1 || j > jours[mo - 1])
        return false;
    const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    if (mo == 2 && j == 29 && !bissextile)
        return false;
    m.annee = a;
    m.mois = mo;
    m.jour = j;
    return true;
}

// hhmm or hhmmss of a real time of day.
bool Heure_ADIF(const std::string &v, int &h, int &mi)
{
    if ((v.size() != 4 && v.size() != 6) || !Est_Nombre(v))
        return false;
    h = Deux_Chiffres(v, 0);
    mi = Deux_Chiffres(v, 2);
    const int s = v.size() == 6 ? Deux_Chiffres(v, 4) : 0;
    return h < 24 && mi < 60 && s < 60;
}

// The fields the conversion reads, found in one pass over a record.
enum Nom_Lu { QSO_DATE, TIME_ON, TIME_OFF, CALL, MODE, RST_SENT, STX, STX_STRING, RST_RCVD, SRX, SRX_STRING,
              GRIDSQUARE, BAND, FREQ, SIG, SIG_INFO, NAME, QSL_SENT, QSL_RCVD, STATE, DXCC, ACTIVITE, Nombre_Noms_Lus };
constexpr std::string_view Noms_Lus[Nombre_Noms_Lus] = {
    "QSO_DATE", "TIME_ON", "TIME_OFF", "CALL", "MODE", "RST_SENT", "STX", "STX_STRING", "RST_RCVD", "SRX",
    "SRX_STRING", "GRIDSQUARE", "BAND", "FREQ", "SIG", "SIG_INFO", "NAME", "QSL_SENT", "QSL_RCVD", "STATE", "DXCC",
    Champ_ADIF_Activite};
constexpr std::size_t Longueur_Nom_Lu_Maximum = [] {
    std::size_t m = 0;
    for (const std::string_view n : Noms_Lus)
        m = std::max(m, n.size());
    return m;
}();

} // namespace

// The first field of each name the conversion reads (nullptr when the record has none).
struct Champs_Lus {
    const Champ_ADIF *c[Nombre_Noms_Lus] = {};
    explicit Champs_Lus(const Enregistrement_ADIF &r)
    {
        for (const Champ_ADIF &f : r.champs) {
            const int n = Numero_Nom(f.nom);
            if (n >= 0 && !c[n])
                c[n] = &f;
        }
    }

private:
    // The read name a field's name is, in any case; -1 for any other name. Only the names of
    // the same length and first letter are compared.
    static int Numero_Nom(std::string_view nom)
    {
        // Built at compile time: a fifth name of one length and first letter stops the build.
        static constexpr auto table = [] {
            // For each length and first letter, the read names that have them.
            std::array<std::array<signed char, 4>, (Longueur_Nom_Lu_Maximum + 1) * 26> t{};
            for (auto &cases : t)
                cases.fill(-1);
            for (int n = 0; n < Nombre_Noms_Lus; ++n) {
                auto &cases = t[Noms_Lus[n].size() * 26 + static_cast<std::size_t>(Noms_Lus[n][0] - 'A')];
                *std::find(cases.begin(), cases.end(), -1) = static_cast<signed char>(n);
            }
            return t;
        }();
        const char premiere = Maj(nom.empty() ? ' ' : nom[0]);
        if (nom.size() > Longueur_Nom_Lu_Maximum || premiere < 'A' || premiere > 'Z')
            return -1;
        for (const signed char n : table[nom.size() * 26 + static_cast<std::size_t>(premiere - 'A')]) {
            if (n < 0)
                break;
            if (Meme_Nom(nom, Noms_Lus[n]))
                return n;
        }
        return -1;
    }
};

const Champ_ADIF *Enregistrement_ADIF::Champ(std::string_view nom) const
{
    for (const auto &c : champs)
        if (Meme_Nom(c.nom, nom))
            return &c;
    return nullptr;
}

Lecteur_ADIF::Lecteur_ADIF(std::string_view octets)
{
    const Texte_Source s = Analyser_Codage(octets);
    t_ = s.corps;
    utf8_ = s.utf8;
    if (!t_.empty() && t_.front() != '<') {
        const std::size_t fin = Fin_Entete(t_);
        if (fin != std::string_view::npos)
            pos_ = fin;
    }
}

bool Lecteur_ADIF::Suivant(Enregistrement_ADIF &r)
{
    r.champs.clear();
    const std::size_t n = t_.size();
    while (pos_ < n) {
        const void *q = std::memchr(t_.data() + pos_, '<', n - pos_);
        if (!q) {
            pos_ = n;
            break;
        }
        const std::size_t p = static_cast<std::size_t>(static_cast<const char *>(q) - t_.data());
        Balise b;
        if (!Lire_Balise(t_, p, b)) {
            pos_ = p + 1;
            continue;
        }
        pos_ = b.fin;
        if (Meme_Nom(b.nom, "EOR")) {
            if (!r.champs.empty())
                return true;
            continue;
        }
        if (Meme_Nom(b.nom, "EOH")) {
            r.champs.clear();
            continue;
        }
        if (!b.a_longueur)
            continue;
        const std::size_t l = std::min(b.longueur, n - b.fin);
        r.champs.push_back({b.nom, t_.substr(b.fin, l)});
        pos_ = b.fin + l;
    }
    // The text after the last <EOR>: a record only when it has a call sign.
    if (const Champ_ADIF *c = r.Champ("CALL"); c && !Trim(c->valeur).empty())
        return true;
    r.champs.clear();
    return false;
}

std::string Bande_ADIF(const std::string &band, const std::string &freq)
{
    // A BAND text that names no band is no band: FREQ decides then.
    if (!band.empty()) {
        const std::string b = Bande_Cle_ADIF(band);
        if (!b.empty())
            return b;
        if (Est_Autre_Bande_ADIF(band))
            return band;
    }
    if (!freq.empty())
        return Bande_Frequence_Texte(freq);
    return {};
}

Convertisseur_ADIF::Convertisseur_ADIF(Contexte_ADIF contexte)
    : ctx_(std::move(contexte)), geometrie_(ctx_.locator_station)
{
    // Names are compared as the award list compares them: whole and in any case (without the
    // blanks at either end, which an ADIF value never keeps). The first of two alike counts.
    for (int i = 0; i < ctx_.activites.size(); ++i) {
        const QString nom = ctx_.activites[i].trimmed().toCaseFolded();
        if (!nom.isEmpty() && !activites_.contains(nom))
            activites_.insert(nom, i);
    }
}

std::string Convertisseur_ADIF::Prenom_Anterieur(const std::string &indicatif)
{
    if (!ctx_.liste_qso)
        return {};
    if (!index_fait_) {
        // The first non-empty first name of each call sign, in list order.
        for (const auto &ligne : *ctx_.liste_qso) {
            std::string prenom = Trim(Mid(ligne, Col::Prenom.debut + Decalage_Liste, 15));
            if (prenom.empty())
                continue;
            Majuscules_1252(prenom);
            prenoms_.try_emplace(Trim(Mid(ligne, Col::Indicatif.debut + Decalage_Liste, Col::Indicatif.largeur)),
                                 std::move(prenom));
        }
        index_fait_ = true;
    }
    const auto it = prenoms_.find(indicatif);
    return it == prenoms_.end() ? std::string() : it->second;
}

std::string Convertisseur_ADIF::Convertir(const Enregistrement_ADIF &r, bool utf8, Moment_QSO *moment)
{
    return Convertir(Champs_Lus(r), utf8, moment);
}

std::string Convertisseur_ADIF::Convertir(const Champs_Lus &r, bool utf8, Moment_QSO *moment)
{
    auto valeur = [&](Nom_Lu nom, bool *present = nullptr) {
        const Champ_ADIF *c = r.c[nom];
        if (present)
            *present = c != nullptr;
        std::string v;
        if (c) {
            v = Valeur_1252(c->valeur, utf8);
            Majuscules_1252(v);
        }
        return v;
    };
    // The value cut to its first n characters.
    auto debut_valeur = [&](Nom_Lu nom, std::size_t n) {
        std::string v = valeur(nom);
        if (v.size() > n)
            v.resize(n);
        return v;
    };

    // Each value goes straight into its columns of a blank record, cut to its width.
    std::string rec(static_cast<std::size_t>(Longueur_Enregistrement), ' ');
    auto poser = [&rec](Champ_Record col, std::string_view v) {
        std::copy_n(v.data(), std::min(v.size(), static_cast<std::size_t>(col.largeur)), rec.data() + (col.debut - 1));
    };
    Moment_QSO m;

    const std::string date = valeur(QSO_DATE);
    if (Date_ADIF(date, m)) {
        const char jj_mm_aa[] = {date[6], date[7], '/', date[4], date[5], '/', date[2], date[3]};
        poser(Col::Date, {jj_mm_aa, 8});
    } else {
        ++comptes_[0];
        poser(Col::Date, "01/01/00");
        m.annee = 2000;
        m.mois = 1;
        m.jour = 1;
    }

    char debut_hh_mm[] = {'0', '0', ':', '0', '0'};
    const std::string debut = valeur(TIME_ON);
    if (Heure_ADIF(debut, m.heure, m.minute)) {
        debut_hh_mm[0] = debut[0];
        debut_hh_mm[1] = debut[1];
        debut_hh_mm[3] = debut[2];
        debut_hh_mm[4] = debut[3];
    } else {
        ++comptes_[1];
        m.heure = m.minute = 0;
    }
    poser(Col::Debut, {debut_hh_mm, 5});
    const std::string fin = valeur(TIME_OFF);
    int h, mi;
    if (Heure_ADIF(fin, h, mi)) {
        const char fin_hh_mm[] = {fin[0], fin[1], ':', fin[2], fin[3]};
        poser(Col::Fin, {fin_hh_mm, 5});
    } else {
        poser(Col::Fin, {debut_hh_mm, 5});
    }

    std::string indicatif = debut_valeur(CALL, Col::Indicatif.largeur);
    if (indicatif.empty()) {
        ++comptes_[2];
        indicatif = "FXXXX";
    }
    poser(Col::Indicatif, indicatif);

    const std::string mode = valeur(MODE);
    poser(Col::Mode, mode.empty() ? std::string_view("XXX") : std::string_view(mode));

    // A report, with the serial number appended when its tag is there ("XX" for an empty one):
    // the number (STX, SRX), else the text that contest programs write instead (STX_STRING,
    // SRX_STRING). Both sides alike, cut to their column.
    auto report = [&](Nom_Lu rst, Nom_Lu serie, Nom_Lu serie_texte, Champ_Record col) {
        std::string t = valeur(rst);
        if (t.empty())
            t = "XX";
        bool present, present_texte;
        std::string numero = valeur(serie, &present);
        if (numero.empty()) {
            numero = valeur(serie_texte, &present_texte);
            present = present || present_texte;
        }
        if (present)
            t += numero.empty() ? "XX" : numero;
        poser(col, t);
    };
    report(RST_SENT, STX, STX_STRING, Col::RST_Envoye);
    report(RST_RCVD, SRX, SRX_STRING, Col::RST_Recu);

    // Locator, distance and azimuth from the station's locator.
    const Geometrie_Import::Resultat geo = geometrie_.Calculer(debut_valeur(GRIDSQUARE, 6));
    poser(Col::Locator, geo.locator);
    poser(Col::Distance, geo.distance);
    poser(Col::Azimut, geo.azimut);

    // FREQ is read only when BAND names no band.
    const std::string band = valeur(BAND);
    std::string bande = Bande_ADIF(band, {});
    if (bande.empty() && r.c[FREQ])
        bande = Bande_ADIF(band, valeur(FREQ));
    if (bande.empty()) {
        ++comptes_[3];
        bande = "1.8 Mhz";
    }
    poser(Col::Bande, bande);

    std::string qth = debut_valeur(SIG, 20);
    poser(Col::Remarques, debut_valeur(SIG_INFO, 30));

    std::string prenom = debut_valeur(NAME, 15);
    if (prenom.empty())
        prenom = Prenom_Anterieur(indicatif);
    poser(Col::Prenom, prenom);

    // QSL state from the record's own values.
    const std::string envoyee = debut_valeur(QSL_SENT, 1);
    const std::string recue = valeur(QSL_RCVD);
    int etat_qsl = 1;
    if (envoyee != "X" && recue != "X")
        etat_qsl += (envoyee == "Y" ? 1 : 0) + (recue == "Y" || recue == "V" ? 2 : 0);
    rec[Col::Etat_QSL.debut - 1] = static_cast<char>('0' + etat_qsl);

    // Département of a French QSO, or a US state's name.
    const std::string etat = valeur(STATE);
    if (!etat.empty()) {
        const std::string dxcc = valeur(DXCC);
        const int entite = Est_Nombre(dxcc) ? Val_Entier(dxcc) : -1;
        if (Chiffre(etat[0])) {
            if (dxcc.empty() || entite == 227 || entite == 214)
                poser(Col::Departement, etat);
        } else if (dxcc.empty() || entite == 291) {
            qth = Nom_Etat_US(etat);
        }
    }
    poser(Col::QTH, qth);

    // The award the exporting station gave the QSO, when this station has it too.
    int activite = 0;
    if (r.c[ACTIVITE] && !activites_.isEmpty())
        activite = activites_.value(Vers_QString(Valeur_1252(r.c[ACTIVITE]->valeur, utf8)).toCaseFolded(), 0);
    poser(Col::Activite, std::to_string(activite));
    rec.back() = '*';
    if (moment)
        *moment = m;
    return rec;
}

std::vector<std::pair<QString, int>> Convertisseur_ADIF::Remplacements() const
{
    static const char *const textes[] = {Message_Date_Absente, Message_Heure_Absente, Message_Indicatif_Absent,
                                         Message_Bande_Absente};
    std::vector<std::pair<QString, int>> r;
    for (int i = 0; i < 4; ++i)
        if (comptes_[i] > 0)
            r.emplace_back(QString::fromUtf8(textes[i]), comptes_[i]);
    return r;
}

Bloc_Import Lire_ADIF(std::string_view octets, const Contexte_ADIF &contexte)
{
    Bloc_Import b;
    Lecteur_ADIF lecteur(octets);
    Convertisseur_ADIF conv(contexte);
    Enregistrement_ADIF r;
    r.champs.reserve(32);
    while (lecteur.Suivant(r)) {
        const Champs_Lus lus(r);
        if (!lus.c[CALL] && !lus.c[QSO_DATE] && !lus.c[TIME_ON])
            continue;
        Moment_QSO m;
        b.records.push_back(conv.Convertir(lus, lecteur.Utf8(), &m));
        if (b.records.size() == 1)
            b.premier = m;
    }
    if (b.records.empty())
        b.erreur = QStringLiteral("Le fichier ne contient aucun QSO ADIF : rien n'a été importé.");
    b.remplacements = conv.Remplacements();
    return b;
}
