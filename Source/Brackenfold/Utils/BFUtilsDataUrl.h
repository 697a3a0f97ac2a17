// BFUtils::DecodeBase64DataUrlAsync: turns a data URL the page sent (a header, a comma, the Base64
// payload; or a bare Base64 text) into its bytes on a worker and hands them to the game thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Tasks/NamedThreads.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BFUtils
{
using FOnDataUrlDecoded = std::function<void(std::optional<std::vector<uint8>>)>;

// Page data is untrusted: longer texts are refused without being decoded.
inline constexpr SIZE_T MaxEncodedDataUrlSize = SIZE_T(256) * 1024 * 1024;

// The text after the last comma (all of it without one) decoded as standard Base64 on a task of
// the given priority; then OnDecoded runs on the game thread with the bytes, or with none when
// the text is not valid Base64 or is longer than MaxEncodedDataUrlSize.
void DecodeBase64DataUrlAsync(std::string EncodedText, FOnDataUrlDecoded OnDecoded, ENamedThreads::Type Priority);

// The decoding itself, on the calling thread.
std::optional<std::vector<uint8>> DecodeBase64DataUrl(std::string_view EncodedText);
}
