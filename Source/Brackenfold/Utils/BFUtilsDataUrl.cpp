/*
 * Decodes the Base64 payload of a data URL, directly or through a worker task that passes the
 * result on to the game thread.
 */
#include "Source/Brackenfold/Utils/BFUtilsDataUrl.h"

#include "Platform/Json/Base64.h"
#include "Platform/Tasks/Async.h"

#include <utility>

std::optional<std::vector<uint8>> BFUtils::DecodeBase64DataUrl(std::string_view EncodedText)
{
	if (EncodedText.size() > MaxEncodedDataUrlSize)
	{
		return std::nullopt;
	}
	// Standard Base64 has no comma, so the last one ends the header: "data:image/png;base64,AAEC"
	// leaves "AAEC", three bytes.
	const std::size_t Comma = EncodedText.rfind(',');
	return FBase64::Decode(Comma == std::string_view::npos ? EncodedText : EncodedText.substr(Comma + 1));
}

void BFUtils::DecodeBase64DataUrlAsync(std::string EncodedText, FOnDataUrlDecoded OnDecoded, ENamedThreads::Type Priority)
{
	AsyncTask(Priority, [Text = std::move(EncodedText), OnDecoded = std::move(OnDecoded)]() mutable {
		// The bytes are decoded while this capture is built, still on the worker; only the
		// callback runs on the game thread.
		AsyncTask(ENamedThreads::GameThread, [Bytes = DecodeBase64DataUrl(Text), OnDecoded = std::move(OnDecoded)]() mutable {
			OnDecoded(std::move(Bytes));
		});
	});
}
