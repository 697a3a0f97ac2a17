// TFieldIterator<T>: the reflected properties (T = FProperty or one of its kinds) or functions
// (T = UFunction) of a struct or class, the struct's own first in declaration order, then each
// base's up the chain.
#pragma once

#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Function.h"

#include <type_traits>
#include <vector>

enum class EFieldIteratorFlags : uint8
{
	IncludeSuper,
	ExcludeSuper,
};

template <typename T>
class TFieldIterator
{
	static constexpr bool bFunctions = std::is_same_v<T, UFunction>;
	using FieldType = std::conditional_t<bFunctions, UFunction, FProperty>;

public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags Flags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, bIncludeSuper(Flags == EFieldIteratorFlags::IncludeSuper)
	{
		SkipToMatch();
	}

	explicit operator bool() const { return Struct != nullptr; }
	T* operator*() const { return static_cast<T*>((*List())[Index]); }
	T* operator->() const { return **this; }

	TFieldIterator& operator++()
	{
		++Index;
		SkipToMatch();
		return *this;
	}

	// The struct whose own field the iterator stands on.
	const UStruct* GetStruct() const { return Struct; }

private:
	const std::vector<FieldType*>* List() const
	{
		if constexpr (bFunctions)
		{
			return Struct->IsA(UClass::StaticClass()) ? &static_cast<const UClass*>(Struct)->GetOwnFunctions() : &Empty;
		}
		else
		{
			return &Struct->GetOwnProperties();
		}
	}

	void SkipToMatch()
	{
		while (Struct)
		{
			const std::vector<FieldType*>& Fields = *List();
			for (; Index < Fields.size(); ++Index)
			{
				if constexpr (bFunctions || std::is_same_v<T, FProperty>)
				{
					return;
				}
				else if (dynamic_cast<T*>(Fields[Index]) != nullptr)
				{
					return;
				}
			}
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Index = 0;
		}
	}

	inline static const std::vector<FieldType*> Empty;
	const UStruct* Struct;
	bool bIncludeSuper;
	std::size_t Index = 0;
};
