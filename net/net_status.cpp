/*
 * Maps each table status to the UTF-8 label shown by the monitor and the debug display; None gives
 * an empty string.
 */
#include "net/net_status.h"

namespace tarvello::net {

std::string_view statusText(NetStatus status) {
    switch (status) {
    case NetStatus::None: return "";
    case NetStatus::Waiting: return "人待ち";
    case NetStatus::BeforeDeal: return "カード配布前";
    case NetStatus::Dealing: return "カード配布";
    case NetStatus::Bidding: return "ナポレオン宣言";
    case NetStatus::NapoleonDecided: return "副官選択";
    case NetStatus::NamingAdjutant: return "副官指名";
    case NetStatus::Discarding: return "伏せ札選択";
    case NetStatus::PickingSuit: return "スート選択";
    case NetStatus::Turn: return "ターン";
    case NetStatus::TrickDecision: return "ターン内勝敗決定";
    case NetStatus::GameDecision: return "勝敗決定";
    }
    // Reached only for a value outside the listed enumerators, which also gives an empty string.
    return "";
}

}  // namespace tarvello::net
