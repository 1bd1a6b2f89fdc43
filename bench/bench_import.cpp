// Imports: EDI into a full log, ADIF into an empty log, and the ADIF reader alone.
#include "banc.h"
#include "generateur_log.h"

#include "interchange/adif_import.h"
#include "interchange/edi_import.h"
#include "interchange/fusion_import.h"
#include "interchange/imports.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// Pools the generators pick from. Indices are taken modulo 16, 8, 12 and 6, and these must stay
// equal to the array lengths.
const char *const Indicatifs[] = {"F1ABC", "F4XYZ", "DL1ABC", "G4XYZ", "ON4AB", "EA3XYZ", "I2ABC", "HB9XY",
                                  "F5ZZZ", "F6ABC/P", "OK1AB", "SP5ABC", "PA3XYZ", "F8ETE", "OE1AB", "9A2AB"};
const char *const Locators[] = {"JN18AB", "JN03TK", "JO62QM", "IO91VT", "JN05TT", "JN42LL", "JO20TP", "KN09AA"};
const char *const Bandes_ADIF[] = {"160m", "80m", "40m", "30m", "20m", "17m", "15m", "12m", "10m", "6m", "2m", "70cm"};
const char *const Modes[] = {"SSB", "CW", "FT8", "RTTY", "FM", "PSK31"};

// Builds one ADIF field as <NAME:length>value followed by a space, where length is the byte count
// of v; for example, Champ("RST_SENT", "59") gives "<RST_SENT:2>59 ".
std::string Champ(const char *nom, const std::string &v)
{
    return "<" + std::string(nom) + ":" + std::to_string(v.size()) + ">" + v + " ";
}

// An ADIF file of n QSOs as a desktop program writes it.
std::string Fichier_ADIF(int n)
{
    // A fixed seed makes every call produce the same file, so runs can be compared.
    std::mt19937 g(11);
    // The free text before <EOH> is the header; the records follow it.
    std::string t = "Export ADIF\r\n<ADIF_VER:5>3.1.4 <PROGRAMID:9>BureauLog <EOH>\r\n";
    for (int i = 0; i < n; ++i) {
        char date[16], heure[8];
        // Date and time come from i, not from the generator. For i = 30 they give 20050703 and
        // 063030, and the day never exceeds 28, so every date is valid.
        std::snprintf(date, sizeof date, "%04d%02d%02d", 2000 + i % 25, i % 12 + 1, i % 28 + 1);
        std::snprintf(heure, sizeof heure, "%02d%02d%02d", i % 24, i % 60, i % 60);
        // Four generator draws per record pick the call, band, mode and locator. The other fields
        // are the same in every record except the id, which is i.
        t += Champ("CALL", Indicatifs[g() % 16]) + Champ("QSO_DATE", date) + Champ("TIME_ON", heure) +
             Champ("TIME_OFF", heure) + Champ("BAND", Bandes_ADIF[g() % 12]) + Champ("FREQ", "14.074") +
             Champ("MODE", Modes[g() % 6]) + Champ("RST_SENT", "59") + Champ("RST_RCVD", "57") +
             Champ("NAME", "J\xE9r\xF4me") + Champ("GRIDSQUARE", Locators[g() % 8]) + Champ("QSL_SENT", "Y") +
             Champ("QSL_RCVD", "N") + Champ("STATE", "75") + Champ("DXCC", "227") +
             Champ("COMMENT", "Tr\xE8s bon signal, antenne verticale") + Champ("APP_BUREAULOG_ID", std::to_string(i)) +
             "<EOR>\r\n";
    }
    return t;
}

// An EDI file of n QSOs dated in 2010 (the middle of the generated log).
std::string Fichier_EDI(int n)
{
    // The count in [QSORecords;n] matches the n lines written below.
    std::string t = "[REG1TEST;1]\r\nPCall=F4XYZ\r\nPWWLo=JN18AB\r\nPBand=144 MHz\r\n[QSORecords;" + std::to_string(n) + "]\r\n";
    for (int i = 0; i < n; ++i) {
        char l[96];
        // Each line starts with the date 10MMDD and the time HHMM, both taken from i. For i = 13
        // this gives 100214;1313, call F8ETE, serial numbers 013 and 091, and locator JN42LL.
        std::snprintf(l, sizeof l, "10%02d%02d;%02d%02d;%s;1;59;%03d;59;%03d;;%s;120;;N;N;\r\n", i % 12 + 1, i % 28 + 1,
                      i % 24, i % 60, Indicatifs[i % 16], i % 1000, (i * 7) % 1000, Locators[i % 8]);
        t += l;
    }
    t += "[END;BENCH]\r\n";
    return t;
}

void BM_Import_EDI_5000_Log_32767(benchmark::State &state)
{
    Banc banc(QStringLiteral("F4XYZ"));
    const QString log = banc.Chemin(QStringLiteral("F4XYZ.log"));
    const QString edi = banc.Chemin(QStringLiteral("concours.edi"));
    const QString temporaire = banc.Chemin(QStringLiteral("Temporaire7.txt"));
    const std::vector<std::string> lignes = Generer_Records(QSO_Banc);
    Ecrire_Octets(edi, Fichier_EDI(5000));
    for (auto _ : state) {
        state.PauseTiming();
        // The log is rewritten with the timer paused, so each round merges into the same 32,767
        // records instead of the previous round's result.
        Ecrire_Lignes(log, lignes);
        state.ResumeTiming();
        // The import's own steps (the limit check aside): read and convert the
        // whole file, read the log, merge, write the scratch file and rename it over the log.
        const Bloc_Import b = Lire_EDI(*Lire_Octets(edi), "JN18AB");
        const Lignes fusion = Fusion_Import(*Lire_Lignes(log), b.records, b.premier);
        // The merge goes to a scratch file first, which then replaces the log; a failure at either
        // step flags the round.
        if (!Ecrire_Lignes(temporaire, fusion) || !Remplacer_Par(temporaire, log))
            state.SkipWithError("ecriture");
        benchmark::DoNotOptimize(fusion.size());
    }
}
BENCHMARK(BM_Import_EDI_5000_Log_32767)->Unit(benchmark::kMillisecond);

void BM_Import_EDI_5000_Log_27767(benchmark::State &state)
{
    // The whole import of a file that brings the log to 32,767 QSOs.
    Banc banc(QStringLiteral("F4XYZ"));
    const QString log = banc.Chemin(QStringLiteral("F4XYZ.log"));
    const QString edi = banc.Chemin(QStringLiteral("concours.edi"));
    // QSO_Banc - 5000 = 27,767 records; with the 5,000 imported they reach 32,767.
    const std::vector<std::string> lignes = Generer_Records(QSO_Banc - 5000);
    Ecrire_Octets(edi, Fichier_EDI(5000));
    for (auto _ : state) {
        state.PauseTiming();
        Ecrire_Lignes(log, lignes);
        state.ResumeTiming();
        const Bilan_Import b =
            Importer_Fichier(Format_Import::EDI, edi, log, banc.Chemin(QStringLiteral("Temporaire7.txt")), {"JN18AB"});
        if (!b.ecrit)
            state.SkipWithError(b.erreur.toStdString().c_str());
    }
}
BENCHMARK(BM_Import_EDI_5000_Log_27767)->Unit(benchmark::kMillisecond);

void BM_Import_ADIF_32767_Log_Vide(benchmark::State &state)
{
    Banc banc(QStringLiteral("F4XYZ"));
    const QString log = banc.Chemin(QStringLiteral("F4XYZ.log"));
    const QString adi = banc.Chemin(QStringLiteral("export.adi"));
    Ecrire_Octets(adi, Fichier_ADIF(QSO_Banc));
    const std::vector<std::string> liste; // empty log: no earlier first names
    for (auto _ : state) {
        state.PauseTiming();
        // The log is emptied each round so that the import always starts from an empty log; the
        // check below then expects exactly QSO_Banc QSOs imported.
        Ecrire_Octets(log, "");
        state.ResumeTiming();
        const Bilan_Import b = Importer_Fichier(Format_Import::ADIF, adi, log,
                                                banc.Chemin(QStringLiteral("Temporaire8.txt")), {"JN18AB", &liste});
        if (!b.ecrit || b.nombre != QSO_Banc)
            state.SkipWithError("import");
    }
}
BENCHMARK(BM_Import_ADIF_32767_Log_Vide)->Unit(benchmark::kMillisecond);

void BM_Lecteur_ADIF(benchmark::State &state)
{
    // The text is built once, outside the loop, so only the reader is timed.
    const std::string texte = Fichier_ADIF(QSO_Banc);
    Enregistrement_ADIF r;
    for (auto _ : state) {
        // A fresh reader each round starts again from the first record; r is declared outside the
        // loop and refilled by each Suivant call.
        Lecteur_ADIF l(texte);
        std::size_t n = 0;
        while (l.Suivant(r))
            n += r.champs.size();
        benchmark::DoNotOptimize(n);
    }
    // Reports throughput as the text's size multiplied by the number of rounds run.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texte.size()));
}
BENCHMARK(BM_Lecteur_ADIF)->Unit(benchmark::kMillisecond);

} // namespace
