/*
 * Produces the station log in two forms: printed (whole or by a range of QSO numbers) and as a
 * text file. Both are read through Lire_Log_Station, which tells the operator when the log cannot
 * be read. Line builders add a title and column header before one line per QSO; these lines are
 * Windows-1252 bytes. QSO numbers are typed as digit strings and compared by value, by stripping
 * zeros and then comparing lengths, so no integer conversion can overflow. Controle_Plage should
 * pass before Impression_Log_Partiel is called.
 */
#include "qsl/impression_log.h"

#include "log/impression.h"
#include "log/journal.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/services.h"

namespace {

// The leading blanks of the title are part of its layout.
const char *const Titre_Log = "              Log de ";

// '1' and any unexpected character both give "Sans". The accented words are converted through
// Depuis_QString so that they match the byte encoding of the other lines.
std::string Mot_QSL(char etat)
{
    switch (etat) {
    case '1': return "Sans";
    case '2': return Depuis_QString(QStringLiteral("Envoyée"));
    case '3': return Depuis_QString(QStringLiteral("Reçue"));
    case '4': return Depuis_QString(QStringLiteral("Confirmée"));
    default: return "Sans";
    }
}

// An empty string returns true; Controle_Plage rejects empty fields before calling this.
bool Est_Chiffres(const QString &t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool Imprimer_Lignes(double taille, const Lignes &lignes, const QString &nom_fichier, bool pied_de_page)
{
    Impression_Texte impression(taille, nom_fichier);
    // When the print is not accepted, for example when it is cancelled, no line is sent and false
    // is returned.
    if (!impression.Acceptee())
        return false;
    for (const auto &l : lignes)
        impression.Ligne(std::string_view(l));
    return impression.Terminer(pied_de_page);
}

std::optional<Lignes> Lire_Log_Station(const QString &indicatif)
{
    // The file name is the trimmed call plus ".log", taken from the program folder.
    const QString nom = indicatif.trimmed() + QStringLiteral(".log");
    auto lignes = Lire_QSO_Log(Chemin_Programme(nom));
    if (!lignes)
        services().Message(QStringLiteral("Erreur : le fichier %1 est introuvable ou illisible.").arg(nom),
                           Boutons::OK, Icone::Critique);
    return lignes;
}

std::string Date_Locale_Longue()
{
    return Depuis_QString(services().Maintenant_Local().date().toString(QStringLiteral("dd/MM/yyyy")));
}

std::string Ligne_Log_Imprimee(int numero, std::string_view record)
{
    // Numero_Liste supplies the aligned number; the record is cut at 110 columns.
    return Numero_Liste(numero) + Left(record, 110);
}

std::string Reports_QTH_Remarques(std::string_view r)
{
    // The received report comes before the sent report, and each field is padded or cut to its
    // width by Cadre.
    return Cadre(Mid(r, Col::RST_Recu.debut, 8), 8) + Cadre(Mid(r, Col::RST_Envoye.debut, 8), 8) +
           Cadre(Mid(r, Col::QTH.debut, 15), 15) + Cadre(Mid(r, Col::Remarques.debut, 30), 30);
}

std::string Nombre_Sans_Zeros(std::string_view chiffres)
{
    // For example, "0042" gives "42", while "000" and "" both give "0".
    const std::size_t d = chiffres.find_first_not_of('0');
    return d == std::string_view::npos ? std::string("0") : std::string(chiffres.substr(d));
}

int Comparer_Nombres(std::string_view a, std::string_view b)
{
    const std::string x = Nombre_Sans_Zeros(a), y = Nombre_Sans_Zeros(b);
    // Once the leading zeros are gone, the longer string is the larger number: "0100" against "99"
    // compares "100" with "99", which gives 1.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    // When the lengths are equal, a character comparison is a comparison by value.
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Lignes Lignes_Log_Imprime(const Lignes &records, const std::string &indicatif, const std::string &date,
                          const std::string &premier, const std::string &dernier)
{
    // A non-empty premier is what selects a partial log.
    const bool partiel = !premier.empty();
    Lignes l;
    l.reserve(records.size() + 6);
    if (partiel)
        l.push_back(Titre_Log + indicatif + " de la ligne N\xb0 " + Nombre_Sans_Zeros(premier) +
                    " a la ligne N\xb0 " + Nombre_Sans_Zeros(dernier));
    else
        l.push_back(Titre_Log + indicatif + " au " + date);
    l.emplace_back();
    l.emplace_back("  N\xb0    Date    Indicatf    Debut   Fin   Dpt   Loc     Bande    MODE     RST E     RST R"
                   "        QTH ou N\xb0 Activit\xe9");
    l.emplace_back();  // the header's own line end
    l.emplace_back();
    int numero = 0;
    for (const auto &r : records) {
        ++numero;
        if (partiel) {
            // The number counts every record, so a printed number is the QSO's position in the
            // whole log.
            const std::string n = std::to_string(numero);
            if (Comparer_Nombres(n, premier) < 0)
                continue;
            // The numbers only increase, so the loop stops at the first QSO past dernier.
            if (Comparer_Nombres(n, dernier) > 0)
                break;
        }
        l.push_back(Ligne_Log_Imprimee(numero, r));
    }
    l.emplace_back();
    return l;
}

Lignes Lignes_Log_Texte(const Lignes &records, const std::string &indicatif, const std::string &date)
{
    Lignes l;
    l.reserve(records.size() + 4);
    l.push_back(Titre_Log + indicatif + " au " + date);
    l.emplace_back();
    l.emplace_back("  N\xb0      Date    Indicatf    Debut  FIN    Dpt  RST R   RST E  QTH/N\xb0 Activite  "
                   "Remarques/Nom Activit\xe9       QSL");
    l.emplace_back();
    int numero = 0;
    for (const auto &r : records) {
        ++numero;
        // The number is right-aligned in 5 characters, followed by three blanks and record columns
        // 1 to 41 padded to 41.
        std::string s = Cadre_Droite(std::to_string(numero), 5);
        s += "   ";
        s += Cadre(Mid(r, 1, 41), 41);
        s += Reports_QTH_Remarques(r);
        // The QSL word comes from the state character at its record column.
        s += Mot_QSL(Car(r, Col::Etat_QSL.debut));
        l.push_back(std::move(s));
    }
    return l;
}

QString Controle_Plage(const QString &debut, const QString &fin, int nombre_qso)
{
    // The checks stop at the first one that fails. With 10 QSOs: "0" to "5" fails the start test,
    // "3" to "12" fails the end test, and "7" to "3" fails the order test.
    if (debut.isEmpty() || fin.isEmpty())
        return QStringLiteral("Entrez le N° de la première et de la dernière ligne a imprimer");
    if (!Est_Chiffres(debut) || !Est_Chiffres(fin))
        return QStringLiteral("Que des chiffres pour le N° de ligne");
    const std::string d = debut.toStdString(), f = fin.toStdString();
    if (Comparer_Nombres(d, "1") < 0)
        return QStringLiteral("Le N° de la ligne de debut d'impression doit etre superieur a 1");
    if (Comparer_Nombres(f, std::to_string(nombre_qso)) > 0)
        return QStringLiteral("Le N° de la ligne de fin d'impression n'existe pas");
    if (Comparer_Nombres(f, d) < 0)
        return QStringLiteral(" Le N° de début doit etre anterieur au N° de fin");
    // An empty string means the range is accepted.
    return {};
}

bool Impression_Log(const QString &indicatif)
{
    const auto records = Lire_Log_Station(indicatif);
    if (!records)
        return false;
    return Imprimer_Lignes(8, Lignes_Log_Imprime(*records, Depuis_QString(indicatif), Date_Locale_Longue()),
                           indicatif + QStringLiteral("_log.pdf"));
}

bool Impression_Log_Partiel(const QString &indicatif, const QString &premier, const QString &dernier)
{
    const auto records = Lire_Log_Station(indicatif);
    if (!records)
        return false;
    return Imprimer_Lignes(8,
                           Lignes_Log_Imprime(*records, Depuis_QString(indicatif), Date_Locale_Longue(),
                                              Depuis_QString(premier), Depuis_QString(dernier)),
                           indicatif + QStringLiteral("_log_%1_%2.pdf")
                                           .arg(Vers_QString(Nombre_Sans_Zeros(Depuis_QString(premier))),
                                                Vers_QString(Nombre_Sans_Zeros(Depuis_QString(dernier)))));
}

bool Enregistrement_Log_Texte(const QString &indicatif)
{
    const auto records = Lire_Log_Station(indicatif);
    if (!records)
        return false;
    const QString nom = QStringLiteral("Log_") + indicatif + QStringLiteral(".txt");
    // The file is written in the program folder, and the name shown to the operator is the same.
    if (!Ecrire_Lignes(Chemin_Programme(nom),
                       Lignes_Log_Texte(*records, Depuis_QString(indicatif), Date_Locale_Longue()))) {
        services().Message(QStringLiteral("Erreur : le fichier %1 n'a pas pu être écrit. Le log n'a pas été "
                                          "enregistré.")
                               .arg(nom),
                           Boutons::OK, Icone::Critique);
        return false;
    }
    services().Message(QStringLiteral("Log enregistré sous le nom ") + nom);
    return true;
}
