#include "platform/widgets/services_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPushButton>

Reponse Services_Qt::Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre)
{
    return Boite_Message(texte, boutons, icone, titre, false);
}

Reponse Services_Qt::Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone,
                                              const QString &titre)
{
    return Boite_Message(texte, boutons, icone, titre, true);
}

Reponse Boite_Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre,
                      bool refus_par_defaut)
{
    // Over the active window, unless that is a notice that has just closed itself (a box asked
    // right after a notice): a hidden parent would take the box with it when it is unloaded.
    QWidget *parent = QApplication::activeWindow();
    if (parent && !parent->isVisible())
        parent = nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(titre.isEmpty() ? Titre_Programme() : titre);
    box.setText(texte);
    switch (icone) {
    case Icone::Information: box.setIcon(QMessageBox::Information); break;
    case Icone::Question: box.setIcon(QMessageBox::Question); break;
    case Icone::Critique: box.setIcon(QMessageBox::Critical); break;
    case Icone::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icone::Aucune: break;
    }
    QPushButton *premier = nullptr;
    QPushButton *second = nullptr;
    switch (boutons) {
    case Boutons::OK:
        premier = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case Boutons::OK_Annuler:
        premier = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        second = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        break;
    case Boutons::Oui_Non:
        premier = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        break;
    }
    box.setDefaultButton(refus_par_defaut && second ? second : premier);
    // A short text would make the box narrower than its title: the window manager would cut it.
    const int titre_largeur = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + 120;
    if (auto *grille = qobject_cast<QGridLayout *>(box.layout()))
        grille->addItem(new QSpacerItem(titre_largeur, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                        grille->rowCount(), 0, 1, grille->columnCount());
    if (second)
        box.setEscapeButton(second);
    box.exec();
    const bool oui = box.clickedButton() == premier;
    switch (boutons) {
    case Boutons::OK: return Reponse::OK;
    case Boutons::OK_Annuler: return oui ? Reponse::OK : Reponse::Annuler;
    case Boutons::Oui_Non: return oui ? Reponse::Oui : Reponse::Non;
    }
    return Reponse::OK;
}

QString Services_Qt::Choisir_Fichier_Ouvrir(const QString &filtre, const QString &nom_propose)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), nom_propose, filtre);
}

QString Services_Qt::Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre,
                                                 const QString &extension)
{
    // The dialog adds the extension itself, so that its question before replacing a file names
    // the file that will be written.
    QFileDialog d(QApplication::activeWindow(), QString(), nom_propose, filtre);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(extension);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

bool Services_Qt::Choisir_Imprimante(QPrinter &imprimante)
{
    // Qt's dialog asks before it replaces an existing PDF file, "Non" being the default answer.
    QPrintDialog dialogue(&imprimante, QApplication::activeWindow());
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    return dialogue.exec() == QDialog::Accepted;
}
