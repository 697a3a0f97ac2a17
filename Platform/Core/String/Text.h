// FText: a user-facing text with its localisation namespace, key and source string. There are no
// translations, so a text shows its source string. FText::Format fills "{0}", "{1}"... slots.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class FName;
class FText;

// One argument of FText::Format, turned into its display string when made: integers in plain decimal
// digits, floating-point values with at most three fractional digits ("2.5", "0.333"), texts and
// strings as they are.
class FFormatArgumentValue
{
public:
	template <typename T>
		requires std::integral<T> && (!std::same_as<T, bool>)
	FFormatArgumentValue(T Value)
		: Display(std::to_string(Value))
	{
	}
	FFormatArgumentValue(float Value);
	FFormatArgumentValue(double Value);
	FFormatArgumentValue(const FText& Value);
	FFormatArgumentValue(std::string Value)
		: Display(std::move(Value))
	{
	}
	FFormatArgumentValue(const char* Value)
		: Display(Value ? Value : "")
	{
	}

	const std::string& ToString() const { return Display; }

private:
	std::string Display;
};

using FFormatOrderedArguments = std::vector<FFormatArgumentValue>;

class FText
{
public:
	FText() = default;

	// A localised text; the macros NSLOCTEXT and LOCTEXT make these.
	static FText FromLocalized(std::string_view Namespace, std::string_view Key, std::string_view Source);

	// A text made from a string at run time, with no namespace or key.
	static FText FromString(std::string Source);
	static FText FromName(const FName& Name);

	// A text that is the same in every culture (numbers, names the user typed).
	static FText AsCultureInvariant(std::string Source);

	static const FText& GetEmpty();

	// Fills every "{N}" with argument N; a slot without an argument, or any other use of braces, stays as written.
	static FText Format(const FText& Pattern, const FFormatOrderedArguments& Arguments);
	template <typename... TArguments>
		requires(sizeof...(TArguments) > 0 && (!std::same_as<std::remove_cvref_t<TArguments>, FFormatOrderedArguments> && ...))
	static FText Format(const FText& Pattern, TArguments&&... Arguments)
	{
		return Format(Pattern, FFormatOrderedArguments{FFormatArgumentValue(std::forward<TArguments>(Arguments))...});
	}

	// The display string.
	const std::string& ToString() const;
	const std::string& GetNamespace() const;
	const std::string& GetKey() const;
	const std::string& GetSourceString() const;

	bool IsEmpty() const { return ToString().empty(); }
	bool IsEmptyOrWhitespace() const;
	bool IsCultureInvariant() const { return Data && Data->bCultureInvariant; }
	bool IsFromString() const { return Data && Data->bFromString; }

	// Same display string.
	bool EqualTo(const FText& Other) const { return ToString() == Other.ToString(); }
	// The same text object (copies of one text are identical).
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }

private:
	struct FTextData
	{
		std::string Namespace;
		std::string Key;
		std::string Source;
		bool bCultureInvariant = false;
		bool bFromString = false;
	};

	explicit FText(std::shared_ptr<const FTextData> InData)
		: Data(std::move(InData))
	{
	}

	// Shared and immutable: copying a text is cheap and safe across threads.
	std::shared_ptr<const FTextData> Data;
};

#define NSLOCTEXT(InNamespace, InKey, InSource) FText::FromLocalized(InNamespace, InKey, InSource)
// Needs LOCTEXT_NAMESPACE defined (and undefined again at the end of the file).
#define LOCTEXT(InKey, InSource) FText::FromLocalized(LOCTEXT_NAMESPACE, InKey, InSource)
#define INVTEXT(InSource) FText::AsCultureInvariant(InSource)
