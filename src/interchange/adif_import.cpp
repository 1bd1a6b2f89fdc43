#include "interchange/adif_import.h"

#include "interchange/bandes_import.h"
#include "interchange/texte_import.h"
#include "log/dates.h"
#include "log/geometrie.h"
#include "log/qso.h"
#include "log/tables.h"
#include "platform/colonnes.h"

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
    const std::size_t n = t.size();
    std::size_t j = i + 1;
    while (j < n && t[j] != ':' && t[j] != '>') {
        const unsigned char c = static_cast<unsigned char>(t[j]);
        if (c == '<' || c <= ' ' || j - i > Longueur_Nom_Maximum)
            return false;
        ++j;
    }
    if (j >= n || j == i + 1)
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
std::size_t Fin_En_Tete(std::string_view t)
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

// yyyymmdd of a real calendar date.
bool Date_ADIF(const std::string &v, Moment_QSO &m)
{
    if (v.size() != 8 || !Est_Nombre(v))
        return false;
    const int a = Val_Entier(Mid(v, 1, 4)), mo = Val_Entier(Mid(v, 5, 2)), j = Val_Entier(Mid(v, 7, 2));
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
    h = Val_Entier(Mid(v, 1, 2));
    mi = Val_Entier(Mid(v, 3, 2));
    const int s = v.size() == 6 ? Val_Entier(Mid(v, 5, 2)) : 0;
    return h < 24 && mi < 60 && s < 60;
}

} // namespace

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
        const std::size_t fin = Fin_En_Tete(t_);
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

Convertisseur_ADIF::Convertisseur_ADIF(Contexte_ADIF contexte) : ctx_(std::move(contexte))
{
    station_ = Trim(ctx_.locator_station);
    std::string s = station_;
    station_valide_ = Controle_Locator(s) == 0;
    if (station_valide_)
        station_ = s;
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
    auto valeur = [&](std::string_view nom, bool *present = nullptr) {
        const Champ_ADIF *c = r.Champ(nom);
        if (present)
            *present = c != nullptr;
        std::string v;
        if (c) {
            v = Valeur_1252(c->valeur, utf8);
            Majuscules_1252(v);
        }
        return v;
    };

    Champs_QSO q;
    Moment_QSO m;

    const std::string date = valeur("QSO_DATE");
    if (Date_ADIF(date, m)) {
        q.date = Mid(date, 7, 2) + "/" + Mid(date, 5, 2) + "/" + Mid(date, 3, 2);
    } else {
        ++comptes_[0];
        q.date = "01/01/00";
        m.annee = 2000;
        m.mois = 1;
        m.jour = 1;
    }

    const std::string debut = valeur("TIME_ON");
    if (Heure_ADIF(debut, m.heure, m.minute)) {
        q.debut = Mid(debut, 1, 2) + ":" + Mid(debut, 3, 2);
    } else {
        ++comptes_[1];
        q.debut = "00:00";
        m.heure = m.minute = 0;
    }
    const std::string fin = valeur("TIME_OFF");
    int h, mi;
    q.fin = Heure_ADIF(fin, h, mi) ? Mid(fin, 1, 2) + ":" + Mid(fin, 3, 2) : q.debut;

    std::string indicatif = Left(valeur("CALL"), Col::Indicatif.largeur);
    if (indicatif.empty()) {
        ++comptes_[2];
        indicatif = "FXXXX";
    }
    q.indicatif = indicatif;

    q.mode = valeur("MODE");
    if (q.mode.empty())
        q.mode = "XXX";

    bool present;
    q.rst_envoye = valeur("RST_SENT");
    if (q.rst_envoye.empty())
        q.rst_envoye = "XX";
    const std::string stx = valeur("STX", &present);
    if (present)
        q.rst_envoye += stx.empty() ? "XX" : stx;
    q.rst_recu = valeur("RST_RCVD");
    if (q.rst_recu.empty())
        q.rst_recu = "XX";
    const std::string srx = valeur("SRX", &present);
    if (present)
        q.rst_recu += srx.empty() ? "XX" : srx;

    // Locator, distance and azimuth from the station's locator.
    std::string loc = Left(valeur("GRIDSQUARE"), 6);
    if (!loc.empty() && loc != Trim(ctx_.locator_station)) {
        if (Controle_Locator(loc) != 0) {
            loc.clear();
        } else if (loc != station_ && station_valide_) {
            q.distance = std::to_string(Distance_Km(station_, loc));
            q.azimut = std::to_string(Azimut_Degres(station_, loc));
        }
    }
    q.locator = loc;

    q.bande = Bande_ADIF(valeur("BAND"), valeur("FREQ"));
    if (q.bande.empty()) {
        ++comptes_[3];
        q.bande = "1.8 Mhz";
    }

    q.qth = Left(valeur("SIG"), 20);
    q.remarques = Left(valeur("SIG_INFO"), 30);

    q.prenom = Left(valeur("NAME"), 15);
    if (q.prenom.empty())
        q.prenom = Prenom_Anterieur(q.indicatif);

    // QSL state from the record's own values.
    const std::string envoyee = Left(valeur("QSL_SENT"), 1);
    const std::string recue = valeur("QSL_RCVD");
    if (envoyee == "X" || recue == "X") {
        q.etat_qsl = "1";
    } else {
        const int etat = 1 + (envoyee == "Y" ? 1 : 0) + (recue == "Y" || recue == "V" ? 2 : 0);
        q.etat_qsl = std::string(1, static_cast<char>('0' + etat));
    }

    // Département of a French QSO, or a US state's name.
    const std::string etat = valeur("STATE");
    if (!etat.empty()) {
        const std::string dxcc = valeur("DXCC");
        const int entite = Est_Nombre(dxcc) ? Val_Entier(dxcc) : -1;
        if (Chiffre(etat[0])) {
            if (dxcc.empty() || entite == 227 || entite == 214)
                q.departement = etat;
        } else if (dxcc.empty() || entite == 291) {
            q.qth = Nom_Etat_US(etat);
        }
    }

    q.activite = "0";
    if (moment)
        *moment = m;
    return Construire_Enregistrement(q);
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
        if (!r.Champ("CALL") && !r.Champ("QSO_DATE") && !r.Champ("TIME_ON"))
            continue;
        Moment_QSO m;
        b.records.push_back(conv.Convertir(r, lecteur.Utf8(), &m));
        if (b.records.size() == 1)
            b.premier = m;
    }
    if (b.records.empty())
        b.erreur = QStringLiteral("Le fichier ne contient aucun QSO ADIF : rien n'a été importé.");
    b.remplacements = conv.Remplacements();
    return b;
}
