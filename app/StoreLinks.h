// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/UserDefaults.h"

#include <QUrl>

#include <string>
#include <string_view>

namespace zentaro::app {

// The two store pages the app opens are settings of the build alone: the shared suite can be written by any
// program of the user, so nothing read from it decides what page the app opens.
std::string reviewPageAddress();
std::string publisherPageAddress();

// An address as a link to open: only a web page (http or https) qualifies. An empty link for anything else.
QUrl webPageLink(const std::string& address);

// The review row is offered once a widget has been drawn or the app has been started a second time.
bool offersReview(const core::UserDefaults& defaults);

}  // namespace zentaro::app
