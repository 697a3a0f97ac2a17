// Arbitrary JSON text as the arguments of a call by name, the way the page calls the objects bound
// into it, on an object with functions of several kinds of parameter: never a crash, and a call
// either answers a value or names its error, never both.
#include "tests/Platform/Object/ObjectTestTypes.h"

#include "Platform/Json/JsonSerializer.h"
#include "Platform/Object/Json/JsonFunctionCall.h"
#include "Platform/Object/ObjectGlobals.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	// The first byte picks the function; AddNumbers is left out (its sum may overflow by design).
	static constexpr const char* Functions[] = {"GetArea", "SetArea", "Describe", "FillChildren", "IsTestingBuild", "NoSuchFunction"};
	static UTestShape* const Shape = []
	{
		UTestShape* Made = NewObject<UTestShape>();
		Made->AddToRoot();
		return Made;
	}();
	if (Size == 0)
	{
		return 0;
	}
	FJsonValueArrayType Arguments;
	if (!FJsonSerializer::Deserialize(std::string_view(reinterpret_cast<const char*>(Data + 1), Size - 1), Arguments))
	{
		return 0;
	}
	const FJsonCallResult Result = FJsonFunctionCall::Call(Shape, Functions[Data[0] % std::size(Functions)], Arguments);
	if (Result.Succeeded() != (Result.Value != nullptr) || Result.Succeeded() != Result.Message.empty())
	{
		std::abort();
	}
	return 0;
}
