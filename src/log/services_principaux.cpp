#include "log/services_principaux.h"

namespace {
Services_Principaux *en_service = nullptr;
} // namespace

Services_Principaux::Services_Principaux()
{
    en_service = this;
}

Services_Principaux::~Services_Principaux()
{
    if (en_service == this)
        en_service = nullptr;
}

Services_Principaux *Principal()
{
    return en_service;
}

const std::vector<std::string> &Lignes_Log()
{
    static const std::vector<std::string> aucune;
    return en_service ? en_service->Log().Lignes() : aucune;
}
