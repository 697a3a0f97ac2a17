// Arbitrary text imported into every property of a record with every kind of property: never a
// crash or a hang, and a value that was taken exports a text that imports again to the same text.
#include "tests/Platform/Object/ObjectTestTypes.h"

#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/ScriptStruct.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
	for (FProperty* Property : FTestRecord::StaticStruct()->GetOwnProperties())
	{
		FTestRecord Record;
		void* Value = Property->ContainerPtrToValuePtr(&Record);
		if (!Property->ImportText(Text, Value))
		{
			continue;
		}
		std::string Exported;
		Property->ExportTextItem(Exported, Value);
		FTestRecord Again;
		void* AgainValue = Property->ContainerPtrToValuePtr(&Again);
		std::string Reexported;
		if (!Property->ImportText(Exported, AgainValue))
		{
			std::abort();
		}
		Property->ExportTextItem(Reexported, AgainValue);
		if (Reexported != Exported)
		{
			std::abort();
		}
	}
	return 0;
}
