// The entry chain from the mode to the record button: mode, award (with the automatic date and
// the award prefill), date, start and end times with their typed separators, reports, first
// name, QTH with its award-reference check, remarks, the two QSL marks and the castle list.
#include "main_window/ddfm.h"

#include "awards/liste_dfcf1.h"
#include "log/dates.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/controles_saisie.h"
#include "main_window/references.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QKeyEvent>

namespace {

bool Est_Entree(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A key that types a character (the keys that the separators react to).
bool Est_Caractere(const QKeyEvent *e)
{
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
}

// The field that now awaits input: light green, enabled, with the focus.
void Activer(QWidget *w)
{
    Fond(w, Couleurs::Vert_Clair);
    w->setEnabled(true);
    w->setFocus();
}

void Confirme(QWidget *w)
{
    Fond(w, Couleurs::Jaune_Clair);
}

// A field reached by Enter that holds a value the program proposes (a first name, a QTH): the
// value is selected, so that what the operator types replaces it.
void Proposer(QLineEdit *c)
{
    c->selectAll();
}

void Caret(QLineEdit *c, int position)
{
    c->deselect();
    c->setCursorPosition(std::min(position, static_cast<int>(c->text().size())));
}

// A report field reached by Enter: the caret after its second character, nothing selected, so
// that a CW operator adds the tone to the "59" at rest ("9" gives "599").
void Report(QLineEdit *c)
{
    Caret(c, 2);
}

// Backspace with the separators on: the caret goes to the end first, so the key always takes
// off the last character. Gives false so that the field then handles the key itself.
void Retour_Arriere(Champ *c, bool separateur)
{
    if (separateur && !c->text().isEmpty()) {
        c->setText(c->text());
        c->end(false);
    }
}

// The separator appended when the field holds one of the given lengths, before the typed
// character lands. Gives true when the typed key is the separator itself, just put there: the
// key is then taken, so that a date or time typed in full with its separators comes out once.
bool Separateur_Avant(Champ *c, const QKeyEvent *e, QChar sep, std::initializer_list<int> longueurs)
{
    bool insere = false;
    for (int n : longueurs)
        if (c->text().size() == n) {
            c->setText(c->text() + sep);
            c->end(false);
            insere = true;
            break;
        }
    return insere && e->text() == QString(sep);
}

} // namespace

void DDFM::Mode_A_Entree()
{
    if (const auto refus = Refus_Mode(Mode_A->Texte())) {
        Message(*refus);
        return;
    }
    Mode_A->Texte(Mode_A->Texte());
    Confirme(Mode_A);
    Activer(Activ_A);
    if (!Reglages::Ecrire_Station_Entier(Reglages::Cle::Mode_Utilise, Mode_A->Index()))
        Reglages::Signaler_Echec_Reglages();
}

void DDFM::Activ_A_Entree()
{
    if (!Etat.Mode_Edition && Option_Active(Mnu_Auto_Oui)) {
        const bool utc = Option_Active(Mnu_UTC_Oui);
        Date_A->setText(QString::fromStdString(utc ? Date_Jour_UTC() : Date_Jour_Locale()));
        Debut_A->setText(QString::fromStdString(Left(utc ? Heure_Courante_UTC() : Heure_Courante_Locale(), 5)));
        Confirme(Activ_A);
        Activer(RSTE_A);
        Report(RSTE_A);
    } else {
        Confirme(Activ_A);
        Activer(Date_A);
    }

    if (Etat.Mode_Edition && Depuis_QString(Activ_A->Texte()) == Etat.Activite_Origine)
        return;

    const Prefill p = Prefill_Reference(Activ_A->Texte());
    if (p.qth) {
        QTH_A->setText(*p.qth);
        QTH_A->end(false);
    }
    if (p.remarques) {
        Remarques_A->setText(*p.remarques);
        Caret(Remarques_A, 3);
    }
    if (!Reglages::Ecrire_Station_Entier(Reglages::Cle::Activite, Activ_A->Index()))
        Reglages::Signaler_Echec_Reglages();
}

bool DDFM::Date_A_Touche(QKeyEvent *e)
{
    const bool separateur = Option_Active(Mnu_Sep_Oui);
    if (e->key() == Qt::Key_Backspace) {
        Retour_Arriere(Date_A, separateur);
        return false;
    }
    if (Est_Entree(e)) {
        if (const auto refus = Refus_Date(Date_A->text())) {
            Message(*refus);
            Date_A->clear();
            return true;
        }
        Confirme(Date_A);
        Activer(Debut_A);
        return true;
    }
    if (separateur && Est_Caractere(e))
        return Separateur_Avant(Date_A, e, QLatin1Char('/'), {2, 5});
    return false;
}

bool DDFM::Debut_A_Touche(QKeyEvent *e)
{
    const bool separateur = Option_Active(Mnu_Sep_Oui);
    if (e->key() == Qt::Key_Backspace) {
        Retour_Arriere(Debut_A, separateur);
        return false;
    }
    if (Est_Entree(e)) {
        const QString t = Debut_A->text();
        if (const auto refus = Refus_Debut(t)) {
            Message(*refus);
            return true;
        }
        Confirme(Debut_A);
        Fond(Fin_A, Couleurs::Vert_Clair);
        Fin_A->setEnabled(true);
        // In an edit, a start time left as recorded leaves the end time as it stands; a new
        // start time is copied into the end time, as for a new QSO.
        const bool debut_garde =
            Etat.Mode_Edition && t.trimmed() == Vers_QString(Champ_Net(Record_De_Ligne(Ligne_Editee), Col::Debut));
        if (!debut_garde)
            Fin_A->setText(t);
        Caret(Fin_A, debut_garde ? static_cast<int>(Fin_A->text().size()) : 5);
        Fin_A->setFocus();
        return true;
    }
    if (separateur && Est_Caractere(e))
        return Separateur_Avant(Debut_A, e, QLatin1Char(':'), {2});
    return false;
}

bool DDFM::Fin_A_Touche(QKeyEvent *e)
{
    const bool separateur = Option_Active(Mnu_Sep_Oui);
    if (e->key() == Qt::Key_Backspace) {
        Retour_Arriere(Fin_A, separateur);
        return false;
    }
    if (e->text() == QLatin1String("+")) {
        Fin_A->setText(Debut_A->text());
        Confirme(Fin_A);
        Activer(RSTR_A);
        Report(RSTR_A);
        return true;
    }
    if (Est_Entree(e)) {
        if (const auto refus = Refus_Fin(Fin_A->text())) {
            Message(*refus);
            return true;
        }
        Confirme(Fin_A);
        Activer(RSTE_A);
        Report(RSTE_A);
        return true;
    }
    if (separateur && Est_Caractere(e))
        return Separateur_Avant(Fin_A, e, QLatin1Char(':'), {2});
    return false;
}

void DDFM::RSTE_A_Entree()
{
    if (const auto refus = Refus_Report_Envoye(RSTE_A->text())) {
        Message(*refus);
        return;
    }
    Etat.RSTE_Saisi = Depuis_QString(RSTE_A->text());
    Confirme(RSTE_A);
    Activer(RSTR_A);
    Report(RSTR_A);
}

void DDFM::RSTR_A_Entree()
{
    if (const auto refus = Refus_Report_Recu(RSTR_A->text())) {
        Message(*refus);
        return;
    }
    Confirme(RSTR_A);
    Fond(Enregistrer, Couleurs::Vert_Clair);
    Enregistrer->setEnabled(true);
    Activer(Prenom_A);
    Proposer(Prenom_A);
}

void DDFM::Prenom_A_Entree()
{
    if (const auto refus = Refus_Prenom(Prenom_A->text())) {
        Message(*refus);
        return;
    }
    Confirme(Prenom_A);
    Activer(QTH_A);
    // The state name proposed from a US state code is typed over like the other proposals.
    if (!Etat.QTH_Propose.empty() && Depuis_QString(QTH_A->text()) == Etat.QTH_Propose)
        Proposer(QTH_A);
}

void DDFM::QTH_A_Entree()
{
    const QString award = Activ_A->Texte();
    const QString qth = QTH_A->text();
    if (const auto refus = Controle_Reference(award, qth, Depart_A->text())) {
        Message(*refus);
        return;
    }
    if (const auto remarque = Remarque_Reference(award, qth)) {
        Remarques_A->setText(*remarque);
        Caret(Remarques_A, 3);
    }
    Confirme(QTH_A);
    Activer(Remarques_A);
    Annuler->setEnabled(true);
}

void DDFM::Remarques_A_Entree()
{
    if (const auto refus = Refus_Remarques(Remarques_A->text())) {
        Message(*refus);
        return;
    }
    Confirme(Remarques_A);
    Fond(Enregistrer, Couleurs::Vert_Clair);
    Enregistrer->setEnabled(true);
    Annuler->setEnabled(true);
    Enregistrer->setFocus();
}

namespace {
void Basculer_X(Champ *c)
{
    c->setText(c->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
}
} // namespace

void DDFM::QSLE_A_Click()
{
    Basculer_X(QSLE_A);
}

void DDFM::QSLR_A_Click()
{
    Basculer_X(QSLR_A);
}

void DDFM::Liste_DFCF_Click()
{
    // A window closed earlier may still wait for its deletion: start from a fresh load.
    Decharger<Liste_DFCF1>();
    Fenetre<Liste_DFCF1>().Montrer_Modal();
    Caret(Remarques_A, 3);
}
