/*
 * The ADIF export window. The constructor lays out a framed title, the "Log complet" / "Log
 * partiel" pair, the two QSO-number fields with their labels, and the Exporter button, then wires
 * the clicks. Form_Load resets it to the whole log with the range disabled, and each option click
 * only enables or disables that range. Exporter_Click raises Message_Export_Adif, hands the choice
 * and both field texts, as typed, to Exporter_Log_Adif, and closes the window only when the file
 * was written.
 */
#include "interchange/export_adif_fenetre.h"

#include "interchange/export_adif.h"
#include "platform/fichiers.h"

Export_Adif::Export_Adif()
{
    setWindowTitle(QStringLiteral("Expotation format ADIF"));
    setFixedSize(Twips(4320), Twips(3240));

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 60, 4080, 2520);

    Label2 = new QLabel(QStringLiteral("Exportation log au format ADIF"), Frame1);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label2->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label2, 120, 180, 3840, 300);

    Option1 = new Option(QStringLiteral("Log complet"), Frame1);
    Placer_Twips(Option1, 360, 660, 1680, 300);
    Option2 = new Option(QStringLiteral("Log partiel"), Frame1);
    Placer_Twips(Option2, 2280, 660, 1680, 300);
    Option1->Joindre({Option1, Option2});
    Option2->Joindre({Option1, Option2});

    Label3 = new QLabel(QStringLiteral("Du N° log"), Frame1);
    Placer_Twips(Label3, 360, 1200, 1200, 285);
    Debut_Ligne = Champ_Saisie(Frame1, 360, 1500, 1200, false);

    Label4 = new QLabel(QStringLiteral("Au N° log"), Frame1);
    Placer_Twips(Label4, 2280, 1200, 1200, 285);
    Fin_Ligne = Champ_Saisie(Frame1, 2280, 1500, 1200, false);

    Exporter = new QPushButton(QStringLiteral("Exporter"), this);
    Placer_Twips(Exporter, 1320, 2700, 1680, 375);

    connect(Option1, &Option::clic, this, &Export_Adif::Option1_Click);
    connect(Option2, &Option::clic, this, &Export_Adif::Option2_Click);
    connect(Exporter, &QPushButton::clicked, this, &Export_Adif::Exporter_Click);
}

void Export_Adif::Form_Load()
{
    Centrer(this);
    // Each load starts from the whole log with empty range fields, whatever the last use of the
    // window left.
    Option1->Selectionner();
    Option2->Effacer();
    Debut_Ligne->clear();
    Fin_Ligne->clear();
    // Labels and fields are disabled together, matching the "Log complet" choice just selected.
    Activer_Plage(false);
}

bool Export_Adif::Log_Complet() const
{
    return !Option2->isChecked();
}

void Export_Adif::Activer_Plage(bool actif)
{
    // The casts give the initializer list one element type, QWidget*, so the four widgets of
    // different types can be looped over.
    for (QWidget *w : {static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4),
                       static_cast<QWidget *>(Debut_Ligne), static_cast<QWidget *>(Fin_Ligne)})
        w->setEnabled(actif);
}

void Export_Adif::Option1_Click()
{
    Activer_Plage(false);
}

void Export_Adif::Option2_Click()
{
    Activer_Plage(true);
}

// The whole log or the range chosen in the window, as it stands; after a successful export the
// window closes. It is the sender of the click, so it is deleted once control is back in the
// event loop; it counts as unloaded at once.
void Export_Adif::Exporter_Click()
{
    // Raised before the call so that a successful export tells where it wrote the file;
    // Exporter_Log_Adif lowers it again on every return.
    Message_Export_Adif() = true;
    Choix_Export_Adif choix;
    choix.complet = Log_Complet();
    choix.debut = Depuis_QString(Debut_Ligne->text());
    choix.fin = Depuis_QString(Fin_Ligne->text());
    // On failure Exporter_Log_Adif has already shown why, and the window stays open with its
    // values so the operator can correct the range.
    if (!Exporter_Log_Adif(choix))
        return;
    auto &p = Instance_Fenetre<Export_Adif>();
    // The shared instance is cleared only if it still designates this window, so a later opening
    // builds a fresh one instead of reusing this one.
    if (p == this)
        p = nullptr;
    hide();
    deleteLater();
}
