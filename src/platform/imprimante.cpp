#include "platform/imprimante.h"

namespace {
// No printer at all: the dialog is always cancelled, so nothing is ever printed.
class Imprimante_Absente : public Imprimante
{
public:
    bool Choisir(const QString &) override { return false; }
    void Imprimer(const QString &) override {}
    bool Fin_Document() override { return false; }
    void Abandonner() override {}
    bool Fin_Impression() override { return false; }
};

std::unique_ptr<Imprimante> &Courante()
{
    static std::unique_ptr<Imprimante> i;
    return i;
}
} // namespace

Imprimante &imprimante()
{
    auto &i = Courante();
    if (!i)
        i = std::make_unique<Imprimante_Absente>();
    return *i;
}

void Installer_Imprimante(std::unique_ptr<Imprimante> i)
{
    Courante() = std::move(i);
}
