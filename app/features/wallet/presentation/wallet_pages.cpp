/*
 * Defines the wallet's page entry: its path, the screen and title provider it opens in the shell,
 * and its menu icon and bilingual label.
 */
#include "features/wallet/presentation/wallet_pages.h"

#include "core/router/app_page.h"
#include "core/router/pending_screens.h"
#include "core/router/route_titles.h"

namespace tarvo {

const AppPage walletPage{
    .path = u"/wallet"_s,
    .opens = shell(walletScreen, walletTitleProvider),
    .icon = u"account_balance_wallet"_s,
    .menu = TitlePair{u"فلوسي"_s, u"My Money"_s},
};

}  // namespace tarvo
