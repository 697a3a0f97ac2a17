// FScopedPropertyValue: a default-constructed value of a property's type in memory of its own,
// destroyed with the scope (for values read or converted before they are stored).
#pragma once

#include "Platform/Object/Properties/Property.h"

#include <new>

class FScopedPropertyValue
{
public:
	explicit FScopedPropertyValue(const FProperty* InProperty)
		: Property(InProperty)
		, Memory(::operator new(static_cast<std::size_t>(InProperty->GetElementSize()),
			  std::align_val_t{static_cast<std::size_t>(InProperty->GetMinAlignment())}))
	{
		Property->InitializeValue(Memory);
	}
	~FScopedPropertyValue()
	{
		Property->DestroyValue(Memory);
		::operator delete(Memory, std::align_val_t{static_cast<std::size_t>(Property->GetMinAlignment())});
	}
	FScopedPropertyValue(const FScopedPropertyValue&) = delete;
	FScopedPropertyValue& operator=(const FScopedPropertyValue&) = delete;

	void* Get() const { return Memory; }

private:
	const FProperty* Property;
	void* Memory;
};
