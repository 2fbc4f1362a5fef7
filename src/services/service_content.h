// The services' own tables, read once from assets/data/.
#pragma once

#include <vector>

#include "foundation/data/content_problems.h"
#include "services/ads/ad_accounts.h"
#include "services/local/tips.h"
#include "services/reminders/notification_data_multi.h"

struct Service_Content {
    // Whatever is wrong with them ends up in `problems`; nothing is thrown.
    Service_Content();

    Content_Problems problems;

    Ad_Accounts ad_Accounts;
    NotificationDataMulti reminders;
    std::vector<Tip> tips;
};

const Service_Content& service_content();
