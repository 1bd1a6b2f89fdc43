// The main window: the entry line of the QSO being typed, the worked board, the log list, the
// clock and the menus. Its handlers are spread over the ddfm_*.cpp files by theme.
#pragma once

#include "log/services_principaux.h"
#include "main_window/etat_ddfm.h"
#include "platform/widgets/garde_focus.h"
#include "platform/widgets/ui.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <array>
#include <optional>

class Cellule;

class DDFM : public QMainWindow, public Services_Principaux
{
    Q_OBJECT
public:
    DDFM();
    ~DDFM() override;

    // The start-up (the window's load handler).
    void Form_Load();
    // The single main window, created by the program (nullptr before).
    static DDFM *instance();

    // ---- top row --------------------------------------------------------------------------
    QGroupBox *Frame7, *Frame1, *Frame2, *Frame8;
    QLabel *Label33;              // date of the clock
    QLabel *Label34, *Label37;    // local time, UTC time
    QLabel *I_Station, *L_Station;
    QLabel *Label39;              // "Vellox", greyed
    QLabel *NB_Debug;             // step marker of the record button

    // ---- entry line (Frame4) --------------------------------------------------------------
    QGroupBox *Frame4;
    Combo *Bande_A;
    Champ *Indicatif_A;
    QPushButton *Ind_Bis;
    QLabel *Label5;               // over the call sign: "Indicatif", "Contacté le ...", "Nouvel indicatif"
    Champ *Depart_A;
    Champ *Locator_A;
    Combo *Mode_A;
    Combo *Activ_A;
    QLabel *Label15;              // "Date automatique" / "Date manuelle"
    Champ *Date_A, *Debut_A, *Fin_A;
    Champ *RSTE_A, *RSTR_A;
    Champ *Prenom_A;
    Champ *QTH_A;
    Champ *Remarques_A;
    Champ *QSLE_A, *QSLR_A;       // "X" or nothing; a click toggles
    QLineEdit *Distance_A, *Azimut_A;
    QPushButton *Liste_DFCF;

    // ---- buttons (Frame6) -------------------------------------------------------------------
    QGroupBox *Frame6;
    QPushButton *Enregistrer, *Annuler, *Effacer, *Recherche;

    // ---- worked board (Frame3) --------------------------------------------------------------
    QGroupBox *Frame3;
    Option *Option1_1;            // "Dpt"
    Option *Option1_2;            // "Carré locator"
    Combo *Carre_DDFM;
    Combo *Bande_DDFM;
    QLabel *Label42;
    std::array<Cellule *, 100> Dpt{};
    QLabel *Label27, *Label26, *Label30, *Label1;

    // ---- log (Frame5) -------------------------------------------------------------------------
    QGroupBox *Frame5;
    QPushButton *Date;
    QLabel *Label29;              // column header
    Liste *Liste_QSO;             // shows the in-memory log (Log()) and its selection

    QTimer *Timer1;               // one-second clock

    // ---- menus ------------------------------------------------------------------------------
    QMenu *Mnu_Fichier, *Mnu_Station, *mnu_Options, *Mnu_Outils, *Mnu_Activite, *Mnu_Carte,
        *Mnu_Statistique, *Mnu_Imprim, *Mnu_Dip_DDFM, *Mnu_DPF, *Mnu_Aide;
    QMenu *Mnu_Date_Auto, *Mnu_Heure_UTC, *Mnu_Separateur, *Mnu_Exp;
    QAction *Mnu_RAZ_All, *Mnu_Sauvegarde, *Mnu_Restauration, *Mnu_Import_EDI, *Mnu_Import_ADIF,
        *Mnu_Import_VRN, *Mnu_Export_Adif, *Mnu_Quitter;
    QAction *Mnu_Indicatif;
    QAction *Mnu_Auto_Oui, *Mnu_Auto_Non, *Mnu_UTC_Oui, *Mnu_UTC_Non, *Mnu_Sep_Oui, *Mnu_Sep_Non,
        *Mnu_Exp_Oui, *Mnu_Exp_Non, *Mnu_Val_Sauve;
    QAction *Mnu_MAJ_Prefixe, *Mnu_Nomenclature, *Mnu_Prefixe, *Mnu_Restau_Activite, *Mnu_Tri_Log;
    QAction *Mnu_Ajout_Activite;
    QAction *Mnu_Carte_Dpt, *Mnu_Carte_Loc, *Mnu_carte_Europe, *Mnu_Carte_Activation;
    QAction *Mnu_Stat_QSO, *Mnu_Stat_Dist, *Mnu_Stat_Prefixe, *Mnu_Stat_DFCF;
    QAction *Mnu_Imprime_Tout, *Mnu_Print_Activite, *Mnu_Print_QSL;
    QAction *Mnu_Notes, *Mnu_Gerer_QSL, *Mnu_Cluster, *Mnu_Exporter;
    QAction *Mnu_DDFM, *Mnu_DDFM_5B, *Mnu_Reglement_DDFM, *Mnu_DPF_Simple, *Mnu_DPF_5B, *Mnu_Reglement_DPF;
    QAction *Mnu_Historique, *Mnu_Mode_Emploi, *Mnu_A_Propos;

    // Texts set up at start-up.
    QString Historique;
    QString Revision = QStringLiteral(" 6.4.3n");

    // The entry chain's values, the list's click and edit state, the board's band and count.
    Etat_DDFM Etat;

    // ---- public procedures --------------------------------------------------------------------
    // Start-up and shutdown (ddfm_demarrage.cpp).
    void Fermeture();                                  // the shutdown steps
    // Menus, options and clock (ddfm_menus.cpp).
    void Construire_Menus();
    void Timer1_Timer();
    bool Option_Active(QAction *oui) const { return oui && oui->isChecked(); }
    void Cocher_Option(QAction *oui, QAction *non, bool valeur);
    // Entry head (ddfm_saisie.cpp).
    void Bande_A_Click();
    void Bande_A_Entree();
    void Indicatif_A_Entree();
    void Depart_A_Entree();
    void Locator_A_Entree();
    void Ind_Bis_Click();
    // Rest of the entry chain (ddfm_saisie_suite.cpp).
    void Mode_A_Entree();
    void Activ_A_Entree();
    bool Date_A_Touche(QKeyEvent *e);
    bool Debut_A_Touche(QKeyEvent *e);
    bool Fin_A_Touche(QKeyEvent *e);
    void RSTE_A_Entree();
    void RSTR_A_Entree();
    void Prenom_A_Entree();
    void QTH_A_Entree();
    void Remarques_A_Entree();
    void QSLE_A_Click();
    void QSLR_A_Click();
    void Liste_DFCF_Click();
    // Recording (ddfm_enregistrer.cpp).
    void Enregistrer_Click();
    // Clearing the entry (ddfm_annuler.cpp).
    void Annuler_Tout();
    void Annuler_Click();
    // Log list (ddfm_liste.cpp).
    void Liste_QSO_Click();
    void Liste_QSO_DblClick();
    void Effacer_Click();
    void Date_Click();
    void Recherche_Click();
    void Trier_Log();
    // Worked board (ddfm_tableau.cpp).
    int Coloriage_Dpt_DDFM(const std::string &bande);
    // Recolours the board for `bande` in "Dpt" mode, makes it the board's band (Bande_Tableau and
    // Bande_DDFM) and captions Frame3 with the count. A band outside the program's list (an
    // imported "60M") leaves the board on the band it shows.
    void Recompter_Tableau(const std::string &bande, const QString &legende) override;
    // Recounts the board on the band it shows, in "Dpt" mode, after QSL states changed in the
    // log.
    void Recompter_Tableau_QSL() override;
    int Coloriage_Carres_DDFM(const std::string &bande, const std::string &carre);
    void Bande_DDFM_Click();
    void Carre_DDFM_Click();
    void Option1_Click();
    void Dpt_DblClick(int n);
    // Reset of the station's files (ddfm_raz.cpp).
    void Mnu_RAZ_All_Click();
    // Backups (ddfm_sauvegarde.cpp). The four backup files are one generation: a backup that
    // fails leaves them as they were and says why in `raison` (when given); so does a backup of
    // station files left half replaced.
    bool Sauvegarde_Auto(QString *raison = nullptr);
    void Mnu_Sauvegarde_Click();
    // The station's four files replaced by the backup's as one set. A set that can be neither put
    // in place nor put back is tried again at once; the log then shown is what the files hold.
    void Mnu_Restauration_Click();
    // At start-up, before any of them is read: the files of the program folder and the running
    // station's backup files that a stopped program left half replaced are made one generation
    // again, and the scratch files its writes left beside them go. What cannot be made whole is
    // told to the operator and left as it is (the station's files then take no write, see
    // Fichiers_Station_Modifiables).
    void Remettre_En_Etat_Fichiers();

    // ---- what the other windows use of the main window (ddfm_services.cpp) --------------------
    Log_En_Memoire &Log() override { return *Log_QSO; }
    void Debut_Chargement_Log() override;
    void Fin_Chargement_Log() override;
    void Signaler_Fichier_Absent(const QString &extension) override;
    void Afficher_Chargement() override;
    void Montrer_Chargement(const QString &premiere_ligne) override;
    void Fermer_Chargement() override;
    void Afficher_Notice(const QString &premiere_ligne, const QString &seconde_ligne) override;
    void Montrer_Progression() override;
    void Fermer_Progression() override;
    bool Tableau_Departements() const override;
    QString Texte_Bande_DDFM() const override;
    void Texte_Carre_DDFM(const QString &champ) override;
    std::string Bande_Tableau() const override { return Etat.Bande_Tableau; }
    void Noter_Bande_Tableau(const std::string &bande) override { Etat.Bande_Tableau = bande; }
    int Nombre_Contactes() const override { return Etat.Nombre_Contactes; }
    void Noter_Nombre_Contactes(int nombre) override { Etat.Nombre_Contactes = nombre; }
    QString Texte_Bande_A() const override;
    void Recharger_Activites(const QStringList &activites, int choix) override;
    bool Mode_Edition() const override { return Etat.Mode_Edition; }
    void Vider_Locator_Nomenclature() override { Etat.Locator_Nomenclature.clear(); }
    void Focus_Indicatif_A() override;
    void Focus_Remarques_A() override;
    QString Texte_I_Station() const override;
    bool Heure_UTC() const override;

protected:
    void closeEvent(QCloseEvent *e) override;

    // ---- helpers of each theme (each file adds its own below) -------------------------------
    // ddfm_demarrage.cpp
    friend class Station; // its validation brings the window up to date as the start-up does
    // Selects entry `index` of Bande_A (entry 0 when out of range) and sets Index_Bande and
    // Bande_Saisie.
    void Selectionner_Bande(int index);
    // Selects entry `index` of Mode_A (-1: none; entry 0 when out of range).
    void Selectionner_Mode(int index);
    // Band, mode and the four option pairs of the running station's section.
    void Lire_Options_Station();
    // I_Station, L_Station and the caption of Frame5 from the running station.
    void Afficher_Station();
    // Label15 over the date field.
    void Afficher_Date_Automatique(bool automatique);
    // Activ_A filled from the running station's award list, its stored entry selected.
    void Remplir_Activites();
    // The five backup settings of the running station.
    void Lire_Reglages_Sauvegarde();
    // One message listing the stored settings of the running station that are not of their form
    // (band, mode, award, award count, the four options, backup numbers and switches), with the
    // values used instead, and a station locator that is not a locator. The store is not changed.
    void Signaler_Reglages_Errones();
    // Copies the running station and its settings from the older application "DDFM".
    void Migrer_Ancienne_Application();
    // Fits the letter spacing and the place of the column header Label29 so that each column
    // name starts over its column of Liste_QSO.
    void Aligner_Entete_Log();

    // ddfm_menus.cpp
    // Choosing "Oui" (valeur true) or "Non" of an option pair.
    void Choisir_Option(QAction *oui, QAction *non, const QString &cle, bool valeur);
    void Mnu_Exporter_Click();
    void Mnu_Cluster_Click();
    void Mnu_Gerer_QSL_Click();

    // ddfm_saisie.cpp
    // Distance and azimuth from the station's locator (L_Station) to this locator into their
    // boxes; false, boxes unchanged, when the locator has fewer than six characters; false, both
    // boxes "?", when either locator has no place (Locator_Calculable).
    bool Afficher_Distance_Azimut(const std::string &locator);
    // The field awaiting input turns light green, enabled and focused, its text (a value the
    // program proposes) selected so that typing replaces it; the confirmed one light yellow.
    void Passer_A(QWidget *confirme, QLineEdit *suivant);
    // The département's reference locator into Locator_QSO, and from it the estimated distance
    // and azimuth shown on light red (a code that does not begin with a digit gets none).
    void Estimer_Distance_Departement();

    // ddfm_saisie_suite.cpp

    // ddfm_enregistrer.cpp
    bool Controler_Bande_Saisie();           // the band field holds one of Liste_Bandes
    // The band and every field the entry chain checks, checked again with the chain's checks;
    // the first refused value shows its message and gets the focus (false).
    bool Controler_Champs_Saisie();
    struct Champs_QSO Champs_Saisie();       // the entry fields, each cut to its width
    void Enregistrer_Nouveau_QSO();
    void Enregistrer_QSO_Edite();
    void Exporter_QSO_Enregistre();
    void Sauvegarde_Periodique();
    // Stores the log's count as the count of the backup just made, and keeps it in
    // Numero_Sauvegarde once stored.
    void Noter_Sauvegarde();
    void Preparer_QSO_Suivant();             // the reset that ends every completed record

    // ddfm_annuler.cpp

    // ddfm_liste.cpp
    // The QSO opened by the last double-click, kept apart from Ligne_Selectionnee (which other
    // windows may change while the edit is open): its line and number as opened.
    std::string Ligne_Editee;
    int Numero_Edite = 0;
    // Shows a list line in the entry fields (read-only or for editing).
    void Afficher_QSO(const std::string &ligne, bool edition);
    // Distance and azimuth from the station locator to the locator shown in Locator_A.
    void Afficher_Distance_Azimut();
    // Refuses deletion, editing, recording and sorting while the prefix file is being rebuilt.
    bool Refuser_Pendant_MAJ_Prefixe();
    // The selected row of Liste_QSO for a deletion or an edit, or -1 after telling the operator
    // why there is none (no row selected, prefix rebuild running).
    int QSO_A_Traiter();
    // Locks (true) and unlocks (false) the list, the delete button, the sort button and the menu
    // entries that would change the log or the prefix file (sort, rebuild, imports, reset,
    // restore, station change, prefix addition) while the prefix file is rebuilt; calls nest, the
    // last unlock gives back the states of the first lock, and the keyboard to the list or
    // button that had it. Meant for Definir_Verrou_Journal (log/prefixe.h).
    void Verrouiller_Journal(bool verrouille);
    int Verrous_Journal = 0;
    bool Liste_Active_Avant = true, Effacer_Actif_Avant = false, Date_Active_Avant = true;
    std::vector<std::pair<QAction *, bool>> Menus_Avant_Verrou;
    std::optional<Garde_Focus> Clavier_Verrou_Journal;
    // Rebuilds the prefix file with the log locked meanwhile.
    void Mise_A_Jour_Prefixe_Verrouillee();
    // Index of the line now holding the QSO opened for editing, -1 when it is gone.
    int Position_QSO_Edite() const;

    // ddfm_tableau.cpp
    // Colours the cells by their best QSL state; returns the number of cells that hold one.
    int Peindre_Cellules(const std::array<char, 100> &etats);
    // Cell texts of département mode (true) or of locator mode.
    void Textes_Cellules(bool departements);
    // Caption of Frame3 from Nombre_Contactes: " <n> Départements sur <Bande_Tableau>" or
    // " <n> moyens carrés dans le carré <field>".
    void Titre_Tableau_Departements();
    void Titre_Tableau_Carres();
    // The band the cells were last coloured for.
    std::string Bande_Cellules;
    // `bande` when it is one of the program's bands, else the band the board shows.
    std::string Bande_Du_Tableau(const std::string &bande) const;

    // ddfm_raz.cpp

    // ddfm_sauvegarde.cpp

    // ddfm_imports.cpp

private:
    void Construire_Fenetre();
    void Connecter();
    static DDFM *instance_;
    // The in-memory log, made before the list that shows it.
    Log_En_Memoire *Log_QSO;
    // The window's state before the log is reloaded, given back once it is in, with its keyboard.
    bool Actif_Avant_Chargement = true;
    std::optional<Garde_Focus> Clavier_Chargement;
};

// A cell of the worked board: a read-only box that reports its double-click.
class Cellule : public QLineEdit
{
    Q_OBJECT
public:
    Cellule(int n, QWidget *parent);
    const int n;
signals:
    void double_clic(int n);
protected:
    void mouseDoubleClickEvent(QMouseEvent *) override { emit double_clic(n); }
};

// A box whose click runs a handler (the two QSL marks).
class Case_Clic : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void clic();
protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
