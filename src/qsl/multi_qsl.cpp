/*
 * Runs the window that lists one correspondent's QSOs still awaiting a QSL and records or prints
 * the ticked ones. Modele_Coches holds the found lines alongside one tick flag per line; each
 * search refills it and clears every tick. The "not sent / not received" option picks both the
 * search and the direction recorded. Recording passes the ticked lines to Enregistrement_QSL_Lot,
 * then reloads the log and redraws the main board before the window closes.
 */
#include "qsl/multi_qsl.h"

#include "log/chargement_log.h"
#include "log/impression.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "platform/widgets/garde_focus.h"
#include "qsl/impression_log.h"
#include "qsl/listes_qsl.h"
#include "qsl/maj_qsl.h"
#include "qsl/qsl_fenetre.h"

#include <QCloseEvent>

int Modele_Coches::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

// Rows are checked against rowCount, so an index from a model state before a reset gives an empty
// value.
QVariant Modele_Coches::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto i = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return Vers_QString(lignes_[i]);
    if (role == Qt::CheckStateRole)
        return coches_[i] ? Qt::Checked : Qt::Unchecked;
    return {};
}

// Only the tick can be edited. Any value other than Qt::Checked unticks the line, and the change
// is signalled for the tick role alone.
bool Modele_Coches::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.row() >= rowCount())
        return false;
    coches_[static_cast<std::size_t>(index.row())] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags Modele_Coches::flags(const QModelIndex &index) const
{
    // Every row, whatever its text, is given a tick box.
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void Modele_Coches::Remplacer(std::vector<std::string> lignes)
{
    // The reset brackets both vectors so that the view never sees lignes_ and coches_ of different
    // lengths. Every new line starts unticked.
    beginResetModel();
    lignes_ = std::move(lignes);
    coches_.assign(lignes_.size(), 0);
    endResetModel();
}

// The result keeps the list order, which is also the order the batch is applied in.
std::vector<std::string> Modele_Coches::Cochees() const
{
    std::vector<std::string> r;
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (coches_[i])
            r.push_back(lignes_[i]);
    return r;
}

Multi_QSL::Multi_QSL()
{
    setWindowTitle(QStringLiteral("Enregistrement des QSL multiples"));
    // Sizes and positions are given in twips and converted by Twips and Placer_Twips.
    setFixedSize(Twips(15000), Twips(8400));

    Label2 = Etiquette(this, QStringLiteral("Enregistrement des envois / Receptions de QSL multiples"), 120, 120,
                       14760, 375, Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 600, 14760, 855);
    Etiquette(Frame1, QStringLiteral("Pour afficher"), 120, 300, 1200, 255);
    Option2 = new Option(QStringLiteral("la liste des QSL    non  reçues"), Frame1);
    Placer_Twips(Option2, 1320, 180, 3480, 255);
    Etiquette(Frame1, QStringLiteral("ou"), 1320, 420, 300, 255);
    Option1 = new Option(QStringLiteral("la liste des QSL   non envoyées"), Frame1);
    Placer_Twips(Option1, 1620, 420, 3480, 255);
    // Each option is joined to both buttons, so ticking one unticks the other.
    Option1->Joindre({Option1, Option2});
    Option2->Joindre({Option1, Option2});
    Etiquette(Frame1, QStringLiteral("de"), 5280, 300, 360, 255);
    Indicatif = Champ_Saisie(Frame1, 5760, 270, 2400, true);
    Indicatif->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    Etiquette(Frame1, QStringLiteral("Cliquez sur"), 8400, 300, 1200, 255);
    Recherche = new QPushButton(QStringLiteral("Rechercher"), Frame1);
    Placer_Twips(Recherche, 9720, 210, 1800, 435);

    Coches = new Modele_Coches(this);
    Liste_QSO = new QListView(this);
    Liste_QSO->setModel(Coches);
    Liste_QSO->setUniformItemSizes(true);
    Liste_QSO->setFont(Police(QStringLiteral("Terminal"), 9));
    Placer_Twips(Liste_QSO, 120, 1560, 14760, 5640);

    Label1 = Etiquette(this, QStringLiteral("Cochez dans la liste ci-dessus les QSL "), 1800, 7440, 3480, 255,
                       Qt::AlignRight);
    Label4 = Etiquette(this, QStringLiteral("reçues"), 5280, 7440, 960, 255);
    Label5 = Etiquette(this, QStringLiteral("Puis cliquez sur"), 6240, 7440, 1560, 255);
    for (QLabel *l : {Label1, Label4, Label5})
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
    Enregistre = new QPushButton(QStringLiteral("MAJ du log"), this);
    Placer_Twips(Enregistre, 7920, 7320, 1800, 435);
    Imprimer = new QPushButton(QStringLiteral("Imprimer la liste cochée"), this);
    Placer_Twips(Imprimer, 11400, 7320, 2880, 435);
    for (QPushButton *b : {Recherche, Enregistre, Imprimer})
        b->setAutoDefault(false);

    connect(Indicatif, &Champ::entree, this, &Multi_QSL::Recherche_QSL_Indicatif);
    connect(Recherche, &QPushButton::clicked, this, &Multi_QSL::Recherche_Click);
    connect(Option1, &Option::clic, this, &Multi_QSL::Option1_Click);
    connect(Option2, &Option::clic, this, &Multi_QSL::Option2_Click);
    connect(Enregistre, &QPushButton::clicked, this, &Multi_QSL::Enregistre_Click);
    connect(Imprimer, &QPushButton::clicked, this, &Multi_QSL::Imprimer_Click);
}

void Multi_QSL::Form_Load()
{
    Centrer(this);
    // The window opens on "non reçues", with recording disabled until a search has been asked for.
    Option2->Selectionner();
    Enregistre->setEnabled(false);
    Vider_Liste();
    // The operator types the call sign first.
    Indicatif->setFocus();
}

void Multi_QSL::Option1_Click()
{
    Vider_Liste();
    Label4->setText(QStringLiteral("envoyées"));
}

void Multi_QSL::Option2_Click()
{
    Vider_Liste();
    Label4->setText(QStringLiteral("reçues"));
}

void Multi_QSL::Recherche_QSL_Indicatif()
{
    // The list is emptied even without a main window, so stale ticks never outlive a search.
    Vider_Liste();
    Enregistre->setEnabled(true);
    const Services_Principaux *p = Principal();
    if (!p)
        return;
    // The typed text is uppercased before the case-sensitive search; an empty field lists every
    // QSO still awaiting a QSL.
    const std::string texte = Majuscules(Depuis_QString(Indicatif->text()));
    Coches->Remplacer(Recherche_QSL(Lignes_Log(), texte, Option1->isChecked()));
}

void Multi_QSL::Enregistre_Click()
{
    Services_Principaux *p = Principal();
    // maj_en_cours_ blocks a second click while the log is being rewritten.
    if (maj_en_cours_ || !p)
        return;
    const std::vector<std::string> cochees = Coches->Cochees();
    if (cochees.empty()) {
        services().Message(QStringLiteral("Selectionnez un ou plusieurs QSO"));
        return;
    }
    // A QSO open for editing would be written back with the QSL state it was opened with.
    if (p->Mode_Edition()) {
        services().Message(QStringLiteral("Un QSO est ouvert pour modification dans le log : enregistrez-le ou "
                                          "annulez-le avant la mise à jour des QSL."));
        return;
    }
    maj_en_cours_ = true;
    // Disabled while the log is rewritten; refused, it is enabled again with the keyboard it had,
    // so that Return after the box tries again instead of pressing « Imprimer la liste cochée ».
    const Garde_Focus pendant_l_ecriture({Enregistre});
    const Bilan_QSL bilan =
        Enregistrement_QSL_Lot(cochees, Option1->isChecked() ? Sens_QSL::Envoyee : Sens_QSL::Recue);
    // When the file could not be read or written, the window stays open with its ticks, so the
    // operator can try again.
    if (!bilan.ecrit) {
        maj_en_cours_ = false;
        Enregistre->setEnabled(true);
        return;
    }
    if (!bilan.introuvables.empty()) {
        QString liste;
        for (const auto &l : bilan.introuvables)
            liste += QStringLiteral("\n") + Vers_QString(Trim(Left(l, 35)));
        services().Message(QStringLiteral("Ces QSO ne sont plus dans le log tels qu'ils ont été listés, leur QSL "
                                          "n'a pas été enregistrée :") +
                               liste,
                           Boutons::OK, Icone::Exclamation);
    }
    if (!Chargement_Log(Indicatif_Station()))
        return;
    // The board goes back to the départements of its band, with the new QSL colours.
    p->Recompter_Tableau(p->Bande_Tableau(), QStringLiteral(" Départements sur "));
    // After the reload the last QSO is selected and the window closes, which also unloads the QSL
    // window.
    p->Log().Selectionner(p->Log().Nombre() - 1);
    maj_en_cours_ = false;
    close();
}

void Multi_QSL::Imprimer_Click()
{
    // The check is on the listed lines, while the sheet itself is built from the ticked ones.
    if (Coches->Lignes().empty()) {
        services().Message(QStringLiteral("Pas de QSO a imprimer"));
        return;
    }
    Imprimer_Lignes(7, Feuille_Confirmation(Coches->Cochees(), Depuis_QString(Indicatif->text()),
                                            Depuis_QString(Indicatif_Station())),
                    Nom_Impression(QStringLiteral("confirmation_QSL")), false);
}

void Multi_QSL::closeEvent(QCloseEvent *e)
{
    Fiche::closeEvent(e);
    // Closing this window also unloads the QSL window when it is loaded.
    if (Fenetre_Chargee<QSL>())
        Fenetre<QSL>().Form_Unload();
}
