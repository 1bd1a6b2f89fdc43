#include "interchange/export_adif.h"

#include "interchange/adif_import.h"
#include "interchange/bandes_import.h"
#include "interchange/imports.h"
#include "log/dates.h"
#include "log/journal.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <utility>

// ---- pure building ------------------------------------------------------------------------

namespace {

// The tag of the QSO's award name, which the ADIF import reads back.
const std::string Balise_Activite = "<" + std::string(Champ_ADIF_Activite) + ":";

// The band texts of the log in upper case, and their ADIF names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> Table_Bandes = {{
    {"1.8 MHZ", "160m"}, {"3.5 MHZ", "80m"}, {"7.0 MHZ", "40m"}, {"10 MHZ", "30m"},
    {"14 MHZ", "20m"},   {"18 MHZ", "17m"},  {"21 MHZ", "15m"},  {"24 MHZ", "12m"},
    {"28 MHZ", "10m"},   {"50 MHZ", "6m"},   {"144 MHZ", "2m"},  {"432 MHZ", "70cm"},
    {"1.3 GHZ", "23cm"}, {"2.3 GHZ", "13cm"}, {"5.7 GHZ", "6cm"}, {"10 GHZ", "3cm"},
    {"24 GHZ", "1.25cm"},
}};

// hh:mm -> hhmm of a time of the day; "" for a time that is none.
std::string Heure_ADIF(std::string_view record, int colonne)
{
    const std::string h = Mid(record, colonne, 5);
    return Heure_Existe(h) ? Left(h, 2) + Right(h, 2) : std::string();
}

// A value with no control byte (a damaged line may hold some): each becomes a blank; trimmed.
std::string Valeur_Propre(std::string v)
{
    for (char &ch : v)
        if (static_cast<unsigned char>(ch) < 0x20)
            ch = ' ';
    return Trim(v);
}

std::string Valeur_Propre(std::string_view r, Champ_Record c)
{
    return Valeur_Propre(Champ_De(r, c));
}

void Ajouter_Champ(std::string &ligne, std::string_view balise, std::string_view valeur)
{
    ligne += balise;
    ligne += std::to_string(valeur.size());
    ligne += '>';
    ligne += valeur;
}

// A field followed by the blank that separates it from the next one.
void Ajouter(std::string &ligne, std::string_view balise, std::string_view valeur)
{
    Ajouter_Champ(ligne, balise, valeur);
    ligne += ' ';
}

void Ajouter_Si_Rempli(std::string &ligne, std::string_view balise, std::string_view valeur)
{
    if (!valeur.empty())
        Ajouter(ligne, balise, valeur);
}

} // namespace

std::string Bandes_ADIF(std::string_view bande)
{
    const std::string b = Majuscules(Trim(bande));
    for (const auto &[texte, adif] : Table_Bandes)
        if (b == texte)
            return std::string(adif);
    // A band the log keeps under its ADIF name ("60M") goes out as that band.
    if (Est_Autre_Bande_ADIF(b))
        return Minuscules(b);
    return "XX.m";
}

std::string Texte_Champ_ADIF(std::string_view balise, std::string_view valeur)
{
    std::string s;
    Ajouter_Champ(s, balise, valeur);
    return s;
}

std::string Date_ADIF(std::string_view record)
{
    const std::string date = Left(record, 8);
    if (!Date_Existe(date))
        return {};
    const std::string annee = Mid(record, 7, 2);
    const char *siecle = Val_Entier(annee) >= 50 ? "19" : "20";
    return siecle + annee + Mid(record, 4, 2) + Mid(record, 1, 2);
}

bool Ligne_Sans_QSO(std::string_view record)
{
    for (const char c : record)
        if (static_cast<unsigned char>(c) > 0x20)
            return false;
    return true;
}

std::string Ligne_ADIF(std::string_view r, bool *champ_omis, const std::vector<std::string> *activites)
{
    // Each value is its whole column, trimmed: what the entry writes fits the first characters,
    // and the longer values of imported QSOs (a mode of 9 characters, a report with its serial
    // number, an 8-character locator) leave the log whole.
    auto champ = [r](Champ_Record c) { return Valeur_Propre(r, c); };
    // A date or time that is none (a line damaged by hand) is left out rather than written wrong.
    bool omis = false;
    auto ajouter_valide = [&](std::string &l, std::string_view balise, const std::string &valeur) {
        if (valeur.empty())
            omis = true;
        else
            Ajouter(l, balise, valeur);
    };
    std::string l;
    l.reserve(260);
    Ajouter(l, "<call:", champ(Col::Indicatif));
    Ajouter_Si_Rempli(l, "<GRIDSQUARE:", champ(Col::Locator));
    Ajouter(l, "<BAND:", Bandes_ADIF(Champ_De(r, Col::Bande)));
    Ajouter(l, "<MODE:", champ(Col::Mode));
    Ajouter_Si_Rempli(l, "<NAME:", champ(Col::Prenom));
    ajouter_valide(l, "<QSO_DATE:", Date_ADIF(r));
    ajouter_valide(l, "<TIME_ON:", Heure_ADIF(r, 23));
    ajouter_valide(l, "<TIME_OFF:", Heure_ADIF(r, 30));
    Ajouter(l, "<RST_SENT:", champ(Col::RST_Envoye));
    Ajouter(l, "<RST_RCVD:", champ(Col::RST_Recu));
    Ajouter_Si_Rempli(l, "<SIG_INFO:", champ(Col::Remarques));
    Ajouter_Si_Rempli(l, "<SIG:", champ(Col::QTH));
    Ajouter_Si_Rempli(l, "<STATE:", champ(Col::Departement));
    if (activites) {
        const std::string index = champ(Col::Activite);
        const int i = Est_Nombre(index) ? Val_Entier(index) : 0;
        if (i > 0 && static_cast<std::size_t>(i) < activites->size())
            Ajouter_Si_Rempli(l, Balise_Activite, (*activites)[static_cast<std::size_t>(i)]);
    }
    const char etat = Car(r, 135);
    Ajouter(l, "<QSL_RCVD:", (etat == '3' || etat == '4') ? "Y" : "N");
    Ajouter_Champ(l, "<QSL_SENT:", (etat == '2' || etat == '4') ? "Y" : "N");
    l += "<eor>";
    if (champ_omis)
        *champ_omis = omis;
    return l;
}

std::vector<std::string> Entete_ADIF(const QString &indicatif_affiche)
{
    return {
        "Exportation du log Tervane de " + Depuis_QString(indicatif_affiche) + " au format ADIF",
        "",
        Depuis_QString(QStringLiteral("Fichier écrit par Tervane, carnet de trafic radioamateur ; "
                                      "le logiciel reste la propriété de ses auteurs.")),
        "",
        "",
        "<eoh>",
    };
}

QString Nom_Fichier_ADIF(const QString &indicatif_stocke, const QDateTime &moment)
{
    QString call = indicatif_stocke;
    call.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("Log_") + call + QLatin1Char('_') +
           moment.toString(QStringLiteral("yyyy_MM_dd_HHmm")) + QStringLiteral(".adi");
}

// ---- the folder of the backups ---------------------------------------------------------------

namespace {

// The folder part of the stored prefix; `stocke` receives the stored text for the messages.
QString Dossier_Du_Prefixe(QString &stocke)
{
    stocke = Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, Reglages::Pas_De_Chemin);
    const QString prefixe = Prefixe_Sauvegarde_Utilisable(stocke);
    if (prefixe.isEmpty())
        return {};
    return QFileInfo(prefixe).absolutePath();
}

} // namespace

QString Dossier_Export_ADIF()
{
    QString stocke;
    const QString dossier = Dossier_Du_Prefixe(stocke);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return {};
    return dossier;
}

// ---- the export ---------------------------------------------------------------------------

namespace {

// What the export left out, for the message that tells where the file went.
QString Bilan_Export(int sans_qso, int incomplets)
{
    QString t;
    if (sans_qso > 0)
        t += QStringLiteral("\r\n\r\n%1 ligne(s) du log sans QSO (vide ou illisible) non exportée(s).").arg(sans_qso);
    if (incomplets > 0)
        t += QStringLiteral("\r\n\r\n%1 QSO exporté(s) sans leur date ou une heure, qui n'étai(en)t pas valide(s) "
                            "dans le log.")
                 .arg(incomplets);
    return t;
}

} // namespace

bool &Message_Export_Adif()
{
    static bool message = false;
    return message;
}

bool Exporter_Log_Adif(const Choix_Export_Adif &choix)
{
    // Whatever the outcome, the next caller starts with the flag cleared.
    struct Remise {
        ~Remise() { Message_Export_Adif() = false; }
    } remise;

    if (!choix.complet && (Trim(choix.debut).empty() || Trim(choix.fin).empty())) {
        Message(QStringLiteral("Entrez un N° de debut et de fin de QSO"));
        return false;
    }
    const int premier = Val_Entier(choix.debut);
    const int dernier = Val_Entier(choix.fin);
    if (dernier < premier) {
        Message(QStringLiteral("Le N° de fin (%1) est inferieur au N° de debut (%2) :\r\ncorrigez les N° de QSO")
                    .arg(dernier)
                    .arg(premier));
        return false;
    }

    QString stocke;
    const QString dossier = Dossier_Du_Prefixe(stocke);
    if (dossier.isEmpty()) {
        Message(QStringLiteral("Aucun répertoire de sauvegarde utilisable n'est défini pour la station ") +
                Indicatif_Affiche() +
                QStringLiteral(".\r\nChoisissez-le dans Options, Paramètres de sauvegarde.\r\n\r\n"
                               "Le fichier ADIF n'a pas été écrit."));
        return false;
    }
    if (!QFileInfo(dossier).isDir()) {
        Message(QStringLiteral("Le répertoire de sauvegarde\r\n\r\n") + QDir::toNativeSeparators(dossier) +
                QStringLiteral("\r\n\r\nn'existe pas. Le fichier ADIF n'a pas été écrit."));
        return false;
    }
    const QString nom = Nom_Fichier_ADIF(Indicatif_Station(), services().Maintenant_Local());
    const QString chemin = QDir(dossier).filePath(nom);

    const QString fichier_log = Fichier_Station(QStringLiteral(".log"));
    const auto log = Lire_QSO_Log(fichier_log);
    if (!log) {
        Message(QStringLiteral("Le fichier log\r\n\r\n") + QDir::toNativeSeparators(fichier_log) +
                QStringLiteral("\r\n\r\nest introuvable ou illisible. Le fichier ADIF n'a pas été écrit."));
        return false;
    }
    const long long nombre = static_cast<long long>(log->size());
    if (dernier > nombre) {
        Message(QStringLiteral("Le N° de fin est superieur au dernier N° de QSO"));
        return false;
    }

    // The award names, each trimmed and without control bytes as every other value.
    std::vector<std::string> activites;
    for (const QString &nom : Reglages::Lire_Activites(0, QString()))
        activites.push_back(Valeur_Propre(Depuis_QString(nom)));

    std::string tout;
    tout.reserve(512 + log->size() * 240);
    for (const std::string &l : Entete_ADIF(Indicatif_Affiche())) {
        tout += l;
        tout += "\r\n";
    }
    long long k = 0;
    int sans_qso = 0, incomplets = 0;
    for (const std::string &record : *log) {
        ++k;
        if (choix.complet || (premier <= k && k <= dernier)) {
            if (Ligne_Sans_QSO(record)) {
                ++sans_qso;
                continue;
            }
            bool omis = false;
            tout += Ligne_ADIF(record, &omis, &activites);
            tout += "\r\n";
            incomplets += omis ? 1 : 0;
        }
    }
    if (!Ecrire_Octets(chemin, tout)) {
        Message(QStringLiteral("Le fichier ADIF\r\n\r\n") + QDir::toNativeSeparators(chemin) +
                QStringLiteral("\r\n\r\nn'a pas pu être écrit (disque plein ou protégé ?)."));
        return false;
    }
    Noter_Dossier_Echanges(chemin);

    if (Message_Export_Adif()) {
        Message(QStringLiteral("le fichier :  ") + nom + QStringLiteral("\r\n\r\n") +
                QStringLiteral("              a été sauvegardé dans le répertoire ") + QStringLiteral("\r\n\r\n") +
                QDir::toNativeSeparators(dossier + QLatin1Char('/')) + Bilan_Export(sans_qso, incomplets));
    }
    return true;
}

bool Exporter_Log_Adif_Complet()
{
    return Exporter_Log_Adif(Choix_Export_Adif{});
}
