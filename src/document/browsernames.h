#pragma once

#include "textcodec.h"

#include <QString>

class QUrl;

// The name the browser engine knows a document's encoding by.
QString engineEncodingName(const EncodedForm &form);

// A page as the user knows it: a local one by its path (its bytes that are no UTF-8 written out), any other
// by its address.
QString userAddress(const QUrl &url);
