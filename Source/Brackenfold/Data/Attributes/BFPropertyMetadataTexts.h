// The texts both kinds of member metadata read from a member's reflection data.
#pragma once

#include "Platform/Core/String/Name.h"

#include <string>

namespace BFPropertyMetadataTexts
{
// "DisplayName" when set, else the display form of the member's name, else "NoName:" followed by
// what names the member's declaration.
inline std::string DisplayNameOf(const std::string* Authored, FName Name, const std::string& Declared)
{
	if (Authored != nullptr && !Authored->empty())
	{
		return *Authored;
	}
	std::string Shown = FName::NameToDisplayString(Name.ToString(), false);
	return Shown.empty() ? "NoName:" + Declared : Shown;
}

inline std::string TextOf(const std::string* Text) { return Text != nullptr ? *Text : std::string(); }
}
