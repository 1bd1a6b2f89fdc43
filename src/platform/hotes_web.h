// The web hosts the program shows pages of, in one place; every address is https.
#pragma once

#include <QString>

// The castle-list site; its pages are "/WEB/dept/<page>.html".
inline const QString Hote_Liste_Chateaux = QStringLiteral("www.dfcf.fr");
// The award rules pages: the DDFM rules on the national society's site ("/index.php?Itemid=294"),
// the DPF rules on the DDFM award's site ("/dpf/dpf.html").
inline const QString Hote_Reglement_DDFM = QStringLiteral("www.r-e-f.org");
inline const QString Hote_Reglement_DPF = QStringLiteral("ddfm.r-e-f.org");
// The call-sign database; its pages are "/db/<call>".
inline const QString Hote_Base_Indicatifs = QStringLiteral("www.qrz.com");
// The program's own site; its page is "/Orbel_Tervane/Orbel_Tervane.htm".
inline const QString Hote_Produit = QStringLiteral("www.orbel-tervane.example");
