// The clipboard's reader on any text: nothing may crash or leak; a refused text says why and takes
// nothing; a taken one is written and read back to the same text.
#include "Source/Brackenfold/Data/Structures/BFClipboardText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
	bool IsEmpty(const FBFClipboardContent& Content)
	{
		return Content.Owner == FGuid() && Content.Polylines.empty() && Content.Selection.empty();
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FBFClipboardContent Content;
	std::string Refusal;
	if (!BFClipboardText::Read(std::string_view(reinterpret_cast<const char*>(Data), Size), Content, Refusal))
	{
		if (Refusal.empty() || !IsEmpty(Content))
		{
			std::abort();
		}
		return 0;
	}
	if (!Refusal.empty())
	{
		std::abort();
	}
	const std::string Written = BFClipboardText::Write(Content);
	FBFClipboardContent Again;
	if (!BFClipboardText::Read(Written, Again, Refusal) || BFClipboardText::Write(Again) != Written)
	{
		std::abort();
	}
	return 0;
}
