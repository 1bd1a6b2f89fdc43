/*
 * Finds an award program's file from that program's settings, scans it for a QSO's reference and
 * appends one prepared line in place, telling the operator what happened at each turn. Each
 * Fichier_Diplome has one row in Regles; that row says how the file is named, which columns hold
 * the key and the date, and which extra checks apply. Ajouter_QSO drives the steps in a fixed
 * order: locate the file, settle an interrupted append, read the bytes, scan them, check the code,
 * append, then show the notice or the duplicate message. The tables are read-only and shared by
 * every call; nothing here keeps state between calls.
 */
#include "awards/fichiers_diplomes.h"

#include "awards/flash_export.h"
#include "log/reglages.h"
#include "platform/ajout_en_place.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"
#include "platform/widgets/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

using R = Regle_Fichier_Diplome;

// One row per file, in the order of Fichier_Diplome.
// clang-format off
const std::array<R, 19> Regles = {{
    // procedure                     application        nom          suffixe               programme                  1re ligne                 mots                    cle      nette  date classe code         toujours premiere
    {"Ajouter_QSO_Challenge_DFCF",   "Challenge_DFCF",  R::Challenge, "_Challenge_DFCF_",  "Orbel_Challenge_DFCF",    "Orbel_DFCF",            "Activation DFCF ",     11, 5,  false, 1,  false, R::Aucun,    false, false},
    {"Ajouter_QSO_DFCF",             "DFCF",            R::Suffixe,   "_DFCF.log",         "Orbel_DFCF",              "Orbel_DFCF",            "Activation DFCF ",     35, 5,  false, 41, true,  R::Aucun,    false, false},
    {"Ajouter_QSO_Challenge_DMF",    "Challenge_DMF",   R::Challenge, "_Challenge_DMF_",   "Orbel_Challenge_DMF",     "Orbel_DMF",             "Activation DMF ",      11, 5,  false, 1,  false, R::Aucun,    false, false},
    {"Ajouter_QSO_DMF",              "DMF",             R::Suffixe,   "_DMF.log",          "Orbel_DMF",               "Orbel_DMF",             "Activation DMF ",      35, 5,  false, 41, true,  R::Aucun,    false, false},
    {"Ajouter_QSO_DCI",              "DCI",             R::Suffixe,   "_DCI.log",          "Orbel_DCI",               "Orbel_DCI",             "Activation DCI ",      35, 5,  false, 41, false, R::Province, false, false},
    {"Ajouter_QSO_DAI",              "DAI",             R::Suffixe,   "_DAI.log",          "Orbel_DAI",               "Orbel_DAI",             "Activation DAI ",      35, 6,  false, 42, false, R::Region,   false, false},
    {"Ajouter_QSO_DPLF",             "DPLF",            R::Suffixe,   "_DPLF.log",         "Orbel_DPLF",              "Orbel_DPLF",            "Activation DPLF ",     35, 5,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DCS",              "DCS_SSD",         R::Suffixe,   ".log",              "Orbel_DCS",               "Orbel_DCS",             "Activation DCS ",      14, 10, false, 25, false, R::Aucun,    false, false},
    {"Ajouter_QSO_BCA",              "BCA",             R::Suffixe,   "_BCA.log",          "Orbel_BCA",               "Orbel_BCA",             "Activation BCA ",      35, 5,  false, 41, true,  R::Aucun,    false, false},
    {"Ajouter_QSO_DMI",              "DMI",             R::Suffixe,   "_DMI.log",          "Orbel_DMI",               "Orbel_DMI",             "Activation DMI ",      35, 5,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_WFF",              "WFF",             R::Suffixe,   "_WFF.log",          "Orbel_WFF",               "Orbel_WFF",             "Activation WFF ",      18, 10, false, 29, false, R::Aucun,    true,  false},
    {"Ajouter_QSO_TDC",              "TDC",             R::Suffixe,   "_TDC.log",          "Orbel_TDC",               "Orbel_TDC",             "Activation TDC ",      17, 8,  true,  26, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DLF",              "DLF",             R::Suffixe,   "_DLF.log",          "Orbel_DLF",               "Orbel_DLF",             "Activation DLF ",      35, 5,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DOHF",             "DOHF",            R::Suffixe,   "_DOHF.log",         "Orbel_DOHF",              "Orbel_DOHF",            "Activation DOHF ",     35, 7,  false, 43, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DCPF",             "DCPF",            R::Suffixe,   "_DCPF.log",         "Orbel_DCPF",              "Orbel_DCPF",            "Activation DCPF ",     33, 7,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DAF",              "DAF",             R::Suffixe,   "_DAF.log",          "Orbel_DAF",               "Orbel_DAF",             "Activation DAF ",      35, 6,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DCF",              "DCF",             R::Suffixe,   "_DCF.log",          "Orbel_DCF",               "Orbel_DCF",             "Activation DCF ",      33, 7,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_DFF",              "DFF",             R::Suffixe,   "_DFF.log",          "Orbel_DFF",               "Orbel_DFF",             "Activation DFF ",      33, 7,  false, 41, false, R::Aucun,    false, false},
    {"Ajouter_QSO_Multi_Activites",  "Acti_Multi",      R::Activite,  ".log",              "Orbel_Multi_Activites",   "Orbel_Multi_Activites", "Activation ",          35, 10, true,  45, false, R::Aucun,    false, true},
}};
// clang-format on

constexpr std::array<const char *, 110> Provinces_DCI = {
    "AQ", "CH", "PE", "TE", "MT", "PZ", "CZ", "CS", "KR", "RC", "VV", "AV", "BN", "CE", "NA", "SA", "BO", "FE", "FC",
    "MO", "PR", "PC", "RA", "RE", "RN", "GO", "PN", "TS", "UD", "FR", "LT", "RI", "RM", "VT", "SP", "GE", "IM", "SV",
    "BG", "BS", "CO", "CR", "LC", "LO", "MN", "MI", "PV", "SO", "VA", "MB", "AN", "AP", "MC", "PU", "FM", "CB", "IS",
    "PG", "TR", "VB", "AL", "AT", "BI", "CN", "NO", "TO", "VC", "BA", "BT", "BR", "FG", "LE", "TA", "CA", "NU", "OR",
    "SS", "OT", "OG", "CI", "VS", "AG", "CL", "CT", "EN", "ME", "PA", "RG", "SR", "TP", "AR", "FI", "GR", "LI", "LU",
    "MS", "PI", "PT", "PO", "SI", "BZ", "TN", "BL", "PD", "RO", "TV", "VE", "VR", "VI", "AO"};
constexpr std::array<const char *, 21> Regions_DAI = {"AE", "AZ", "BB", "BC", "CP", "EM", "FL", "KL", "LB", "LG", "LZ",
                                                      "MH", "ML", "PL", "PM", "SC", "SD", "TC", "TT", "UM", "VN"};

// Compares contents, not pointers, because string_view == const char* compares characters; the
// match is exact and case-sensitive, so "mi" does not match "MI".
template <std::size_t N> bool Dans_Table(const std::array<const char *, N> &t, std::string_view code)
{
    return std::any_of(t.begin(), t.end(), [&](const char *c) { return code == c; });
}

// Columns [debut, debut + largeur) of a line, without copying; shorter or empty past its end.
std::string_view Colonnes(std::string_view ligne, int debut, int largeur)
{
    // Columns are 1-based: debut 35 gives index 34. A debut of 0 or less wraps to a huge unsigned
    // index and so yields an empty view.
    const auto d = static_cast<std::size_t>(debut - 1);
    if (d >= ligne.size())
        return {};
    // substr clamps the width at the end: on a 36-character line, Colonnes(ligne, 35, 5) gives
    // only the last 2 characters.
    return ligne.substr(d, static_cast<std::size_t>(largeur));
}

std::string_view Sans_Blancs(std::string_view t)
{
    // Only spaces are stripped, not tabs; an all-blank or empty view gives an empty view.
    const auto d = t.find_first_not_of(' ');
    if (d == std::string_view::npos)
        return {};
    // The length runs from the first to the last non-blank: for " AB ", d = 1, the last index is
    // 2, and the length is 2 - 1 + 1 = 2.
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// Tells the operator why the QSO did not go to the program (`suite`: what happens to it then).
void Dire(const R &regle, const QString &probleme,
          const QString &suite = QStringLiteral("Le QSO n'a pas été exporté vers ce programme."))
{
    // Builds one message: program name, " : ", the problem, CR LF, then what became of the QSO,
    // shown with an OK button and an exclamation icon.
    services().Message(QString::fromUtf8(regle.programme) + QStringLiteral(" : ") + probleme + QStringLiteral("\r\n") +
                           suite,
                       Boutons::OK, Icone::Exclamation);
}

} // namespace

// The enum value is used directly as the row index, so the order of Fichier_Diplome must match the
// order of Regles row for row.
const Regle_Fichier_Diplome &Regle_De(Fichier_Diplome f)
{
    return Regles[static_cast<std::size_t>(f)];
}

bool Code_Province_DCI(std::string_view code)
{
    return Dans_Table(Provinces_DCI, code);
}

bool Code_Region_DAI(std::string_view code)
{
    return Dans_Table(Regions_DAI, code);
}

Resultat_Scan Scanner_Fichier_Diplome(std::string_view octets, const Regle_Fichier_Diplome &regle,
                                      std::string_view reference, std::string_view classe)
{
    Resultat_Scan r;
    // Only the rows with cle_nette set (TDC and multi-activities) compare without outer blanks;
    // the others compare the reference exactly as given, blanks included.
    const std::string_view ref = regle.cle_nette ? Sans_Blancs(reference) : reference;
    // The code is the first two characters of the untrimmed reference, or fewer when the reference
    // is shorter.
    const std::string_view code = reference.substr(0, std::min<std::size_t>(2, reference.size()));
    // The file is another program's: its lines may end with CR LF, LF or CR alone.
    Lecteur_Lignes lecteur(octets);
    std::string_view ligne;
    while (lecteur.Suivante(ligne)) {
        // code_present looks at every line, whether or not its key matches, and only for the rows
        // with a code (DCI and DAI).
        if (regle.code != R::Aucun && Colonnes(ligne, 35, 2) == code)
            r.code_present = true;
        // For the DAI row, cle_debut 35 and cle_largeur 6 take indices 34 to 39; a line too short
        // to reach them gives a shorter or empty key, which then fails to match.
        std::string_view cle = Colonnes(ligne, regle.cle_debut, regle.cle_largeur);
        if (regle.cle_nette)
            cle = Sans_Blancs(cle);
        if (cle != ref)
            continue;
        // Only the DFCF, DMF and BCA rows set classe_bande. A matching line whose columns 60-66
        // hold "144 Mhz" has class "VHF", so it does not count for a QSO of class "HF".
        if (regle.classe_bande && Classes_Bande(Colonnes(ligne, 60, 7)) != classe)
            continue;
        r.deja = true;
        // Each later match overwrites the date, so the last matching line decides. Only the
        // multi-activities row stops at the first match, and its code is Aucun, so cutting the
        // loop short loses no code_present result.
        r.date = std::string(Colonnes(ligne, regle.date_debut, 8));
        if (regle.premiere_occurrence)
            break;
    }
    return r;
}

bool Programme_Installe(const QString &application)
{
    // Reads the station call sign with Pas_De_Station as its default, so a program whose setting
    // is missing counts as not installed.
    return Base_Registre::Lire(application, Reglages::Setup_Coordonnees, Reglages::Cle::Indicatif_Station,
                               Reglages::Pas_De_Station) != Reglages::Pas_De_Station;
}

Fichier_Cible Fichier_Du_Programme(const Regle_Fichier_Diplome &regle, const std::string &activite)
{
    // Both settings are read under the program's own application name taken from the row, never
    // under this program's own.
    const QString application = QString::fromLatin1(regle.application);
    const QString &setup = Reglages::Setup_Coordonnees;
    const QString dossier =
        Base_Registre::Lire(application, setup, Reglages::Cle::Chemin_Repertoire, Reglages::Pas_De_Chemin);
    const QString indicatif =
        Base_Registre::Lire(application, setup, Reglages::Cle::Indicatif_Station, Reglages::Pas_De_Station);
    // A missing call sign or an unset folder gives the same "not installed" reason.
    if (indicatif == Reglages::Pas_De_Station || Chemin_Non_Defini(dossier))
        return {{}, QStringLiteral("ce programme n'est pas installé sur cet ordinateur.")};
    // The other program's call sign, its challenge year and the award name are taken as they
    // are; only what would not stay one file name in the program's folder is refused.
    if (!Nom_Valide_Pour_Fichier(indicatif))
        return {{}, QStringLiteral("l'indicatif « ") + indicatif +
                        QStringLiteral(" » de ses réglages ne peut pas nommer un fichier.")};
    // The default name is the call sign followed by the row's suffix: "<call>_DCI.log", or
    // "<call>.log" for DCS, whose suffix is only ".log".
    QString nom = indicatif + QString::fromLatin1(regle.suffixe);
    if (regle.nom == R::Challenge) {
        // No year set up: the file of year "XXXX", which the program may well have.
        const QString annee = Base_Registre::Lire(application, setup + indicatif, Reglages::Cle::Annee_Challenge,
                                                  Reglages::Pas_D_Annee_Challenge);
        if (!Nom_Valide_Pour_Fichier(annee))
            return {{}, QStringLiteral("l'année du challenge « ") + annee +
                            QStringLiteral(" » de ses réglages ne peut pas nommer un fichier.")};
        // Gives "<call>_Challenge_DFCF_" + year + ".txt".
        nom += annee + QStringLiteral(".txt");
    } else if (regle.nom == R::Activite) {
        const QString activite_nom = Vers_QString(activite);
        if (!Nom_Valide_Pour_Fichier(activite_nom))
            return {{}, QStringLiteral("le diplôme « ") + activite_nom +
                            QStringLiteral(" » ne peut pas nommer un fichier.")};
        // The multi-activities name replaces the default one entirely: "<call>_" + award name +
        // ".log".
        nom = indicatif + QLatin1Char('_') + activite_nom + QString::fromLatin1(regle.suffixe);
    }
    const QDir d(Chemin_Natif(dossier));
    if (!d.exists())
        return {{}, QStringLiteral("son répertoire ") + QDir::toNativeSeparators(d.path()) +
                        QStringLiteral(" n'existe pas.")};
    // The name is resolved inside the folder, and the file's parent is compared with the folder. A
    // name that resolved anywhere else is refused here, even if Nom_Valide_Pour_Fichier accepted
    // it.
    const QString chemin = QDir::cleanPath(d.absoluteFilePath(nom));
    if (QFileInfo(chemin).absolutePath() != QDir::cleanPath(d.absolutePath()))
        return {{}, QStringLiteral("le fichier ") + nom + QStringLiteral(" sortirait de son répertoire.")};
    // The file must already exist as a regular file; it is never created here.
    if (!QFileInfo(chemin).isFile())
        return {{}, QStringLiteral("son fichier ") + QDir::toNativeSeparators(chemin) +
                        QStringLiteral(" n'existe pas.")};
    // Success is an empty erreur; Ajouter_QSO tests erreur, not chemin.
    return {chemin, {}};
}

int Ajouter_QSO(Fichier_Diplome f, const std::string &reference, const std::string &classe, const std::string &ligne,
                const std::string &activite, Options_Ajout options)
{
    const R &regle = Regle_De(f);
    const Fichier_Cible cible = Fichier_Du_Programme(regle, activite);
    // Any reason from the lookup is shown under the program's name, and the QSO counts as not
    // already present.
    if (!cible.erreur.isEmpty()) {
        Dire(regle, cible.erreur);
        return 0;
    }
    // A line an earlier export was writing when the program was stopped is made whole first, so
    // that the scan sees it.
    Regler_Ajout_Interrompu(cible.chemin);
    const std::optional<std::string> octets = Lire_Octets(cible.chemin);
    if (!octets) {
        Dire(regle, QStringLiteral("son fichier ") + QDir::toNativeSeparators(cible.chemin) +
                        QStringLiteral(" ne peut pas être lu."));
        return 0;
    }
    // The scan runs before the code check, so even when the code is refused the caller still
    // learns whether the reference was already present.
    const Resultat_Scan scan = Scanner_Fichier_Diplome(*octets, regle, reference, classe);
    const std::string code = Left(reference, 2);
    // The check is made only for the DCI and DAI rows, and only when the caller asks for it. An
    // unknown code stops everything before the append, with its own message.
    if (options.controle_code && regle.code != R::Aucun) {
        const bool connu = regle.code == R::Province ? Code_Province_DCI(code) : Code_Region_DAI(code);
        if (!connu) {
            const bool province = regle.code == R::Province;
            services().Message(Vers_QString(code) +
                               (province ? QStringLiteral(" n'est pas une Province Italienne\r\n                gerée par DCI")
                                         : QStringLiteral(" n'est pas une Region Italienne\r\n                gerée par DAI")));
            // The return value is the scan's verdict: 1 only when the reference was already in the
            // file.
            return scan.deja ? 1 : 0;
        }
    }
    // The WFF row is the only one with ajoute_toujours, so a WFF line is appended even when its
    // reference is already present, and the duplicate message follows anyway.
    if (!scan.deja || regle.ajoute_toujours) {
        // The file stays the award program's: the line is appended in place, and made whole by
        // the next start or export should this program be stopped while it is written.
        Echec_Ajout echec = Echec_Ajout::Aucun;
        QString occupe;
        if (!Ajouter_Ligne_Entiere(cible.chemin, ligne, &echec, &occupe)) {
            const QString fichier = QDir::toNativeSeparators(cible.chemin);
            // Each failure cause gets its own wording about the state left in the file; the
            // default branch covers every other cause, for which the file is left unchanged.
            switch (echec) {
            case Echec_Ajout::Ligne_Partielle:
                Dire(regle, QStringLiteral("la ligne n'a été écrite qu'en partie dans son fichier ") + fichier + QLatin1Char('.'),
                     QStringLiteral("Le prochain démarrage du programme la complétera, si ce fichier n'a pas changé "
                                    "d'ici là."));
                break;
            case Echec_Ajout::Ligne_Incertaine:
                Dire(regle, QStringLiteral("l'écriture de la ligne dans son fichier ") + fichier +
                                QStringLiteral(" a échoué, ce qui en a été écrit n'a pas pu en être retiré, et ce "
                                               "fichier n'a pas pu être relu : la ligne peut y être entière ou en "
                                               "partie."),
                     QStringLiteral("Le prochain démarrage du programme relira ce fichier : il y complétera la ligne "
                                    "si elle est coupée à sa fin, et sinon le laissera tel qu'il est. Vérifiez ensuite "
                                    "la fin de ce fichier avant d'exporter à nouveau ce QSO."));
                break;
            case Echec_Ajout::Ligne_Laissee:
                Dire(regle, QStringLiteral("l'écriture de la ligne dans son fichier ") + fichier +
                                QStringLiteral(" a échoué, et un autre programme a écrit dans ce fichier entre-temps : "
                                               "ce que l'écriture y a mis de la ligne n'a pas pu en être retiré."),
                     QStringLiteral("Rien ne la complétera ni ne la retirera : vérifiez la fin de ce fichier avant "
                                    "d'exporter à nouveau ce QSO."));
                break;
            case Echec_Ajout::Nom_Occupe:
                Dire(regle, QStringLiteral("la ligne n'a pas pu être ajoutée à son fichier ") + fichier +
                                QStringLiteral(" (fichier inchangé) : la fiche que le programme garde de chaque ajout à "
                                               "ce fichier n'a pas pu être écrite.\r\n\r\n") +
                                Noms_Occupes::Texte(occupe, QStringLiteral("puis exportez ce QSO à nouveau")),
                     QStringLiteral("Le QSO n'a pas été exporté vers ce programme."));
                break;
            case Echec_Ajout::Fiche:
                Dire(regle, QStringLiteral("la ligne n'a pas pu être ajoutée à son fichier ") + fichier +
                                QStringLiteral(" : le dossier du programme ") +
                                QDir::toNativeSeparators(Dossier_Programme()) +
                                QStringLiteral(" ne peut pas être écrit (fichier inchangé)."));
                break;
            default:
                Dire(regle, QStringLiteral("la ligne n'a pas pu être ajoutée à son fichier ") + fichier +
                                QStringLiteral(" (fichier inchangé)."));
            }
            // A failed append still returns the scan's verdict, not 0.
            return scan.deja ? 1 : 0;
        }
        Laisser_Evenements_Maintenant();
        // The notice only appears after a successful append, and only when the caller asks for
        // one.
        if (options.notice)
            Afficher_Flash_Export(QString::fromLatin1(regle.programme));
    }
    if (scan.deja) {
        // The multi-activities message names the award and the reference without its blanks.
        const std::string mots =
            regle.nom == R::Activite ? regle.activation + activite + " " + Trim(reference) : regle.activation + reference;
        // With nom_programme off, the message starts directly with the activation words.
        const QString premiere = options.nom_programme ? QString::fromLatin1(regle.premiere_ligne) + QStringLiteral("\r\n")
                                                       : QString();
        // The date comes from the scan made before the append, so for WFF it is the date of an
        // earlier line, never of the line just written.
        services().Message(premiere + Vers_QString(mots) + QStringLiteral(" deja contactée le ") + Vers_QString(scan.date));
        return 1;
    }
    // This message is shown whatever options.controle_code says, but only when the reference was
    // new and no line held its code.
    if (regle.code != R::Aucun && !scan.code_present)
        services().Message(Vers_QString(code) + (regle.code == R::Province ? QStringLiteral(" Nouvelle Province")
                                                                           : QStringLiteral(" Nouvelle Region")));
    return 0;
}
