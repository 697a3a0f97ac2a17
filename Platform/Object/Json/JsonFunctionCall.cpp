/*
 * Calls a reflected function with JSON arguments and turns its return value back into JSON. Call
 * checks the object, the function and the argument count, then lets SetArgument write each
 * argument into a parameter block laid out for the function. ProcessEvent runs only once the whole
 * block is filled, and the return value is read from that same block afterwards.
 */
#include "Platform/Object/Json/JsonFunctionCall.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Json/JsonObjectConverter.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Properties/BoolProperty.h"
#include "Platform/Object/Properties/NumericProperty.h"
#include "Platform/Object/Properties/StrProperty.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/Function.h"

#include <cmath>
#include <vector>

namespace
{
// Leaves Value a null pointer, which differs from the FJsonValueNull object that a successful call
// without a return value carries.
FJsonCallResult Fail(EJsonCallError Error, std::string Message)
{
	return FJsonCallResult{Error, std::move(Message), nullptr};
}

// The parameters the caller passes: all but the return value.
std::vector<FProperty*> InputParameters(const UFunction& Function)
{
	// Keeps the order of GetOwnProperties, since Call pairs entry N here with argument N of the
	// JSON array.
	std::vector<FProperty*> Parameters;
	for (FProperty* Property : Function.GetOwnProperties())
	{
		if (!Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Parameters.push_back(Property);
		}
	}
	return Parameters;
}

bool SetInteger(const FNumericProperty& Property, double Number, void* Slot)
{
	// Refuses infinities, NaN and fractions: 3.5 truncates to 3, which differs, so it fails, while
	// 3.0 passes. The format below then gives "3", with no decimal point or exponent.
	if (!std::isfinite(Number) || std::trunc(Number) != Number)
	{
		return false;
	}
	// The text round trip checks the range of the parameter's own kind.
	return Property.SetNumericPropertyValueFromString(Slot, FStringUtils::Printf("%.0f", Number));
}

// EJsonCallError::None when the argument was written into the slot.
EJsonCallError SetArgument(const FProperty& Property, const FJsonValue& Argument, void* Slot)
{
	if (CastField<FStrProperty>(&Property) != nullptr)
	{
		// The JSON type is compared first, so a number or boolean is refused rather than turned
		// into text.
		if (Argument.GetType() != EJson::String)
		{
			return EJsonCallError::UnconvertibleArgument;
		}
		*static_cast<std::string*>(Slot) = Argument.AsString();
		return EJsonCallError::None;
	}
	if (CastField<FBoolProperty>(&Property) != nullptr)
	{
		if (Argument.GetType() != EJson::Boolean)
		{
			return EJsonCallError::UnconvertibleArgument;
		}
		*static_cast<bool*>(Slot) = Argument.AsBool();
		return EJsonCallError::None;
	}
	// A number that stands for an enum is not taken here and falls through to
	// UnsupportedParameter.
	if (const FNumericProperty* Number = CastField<FNumericProperty>(&Property); Number != nullptr && Number->GetIntPropertyEnum() == nullptr)
	{
		double Value = 0.0;
		if (Argument.GetType() != EJson::Number || !Argument.TryGetNumber(Value))
		{
			return EJsonCallError::UnconvertibleArgument;
		}
		if (Number->IsFloatingPoint())
		{
			Number->SetFloatingPointPropertyValue(Slot, Value);
			return EJsonCallError::None;
		}
		return SetInteger(*Number, Value, Slot) ? EJsonCallError::None : EJsonCallError::UnconvertibleArgument;
	}
	return EJsonCallError::UnsupportedParameter;
}
}

FJsonCallResult FJsonFunctionCall::Call(UObject* Object, std::string_view FunctionName, const FJsonValueArrayType& Arguments)
{
	if (Object == nullptr || !IsValid(Object))
	{
		return Fail(EJsonCallError::NoObject, "no object to call " + std::string(FunctionName) + " on");
	}
	UFunction* Function = Object->FindFunction(FName(FunctionName));
	if (Function == nullptr)
	{
		return Fail(EJsonCallError::UnknownFunction, Object->GetClass()->GetName() + " has no function " + std::string(FunctionName));
	}
	// The count must match exactly, so there are no optional arguments: two parameters and three
	// arguments give "takes 2 arguments, not 3".
	const std::vector<FProperty*> Parameters = InputParameters(*Function);
	if (Parameters.size() != Arguments.size())
	{
		return Fail(EJsonCallError::WrongArgumentCount,
			FStringUtils::Printf("%s takes %d arguments, not %d", Function->GetName().c_str(), static_cast<int32>(Parameters.size()),
				static_cast<int32>(Arguments.size())));
	}

	// Holds the arguments and the return value, so it must stay alive until the return value has
	// been converted below.
	FFunctionParameters Block(Function);
	for (std::size_t Index = 0; Index < Parameters.size(); ++Index)
	{
		const FProperty& Parameter = *Parameters[Index];
		// A null pointer in the array counts as an unconvertible argument and is not dereferenced.
		const EJsonCallError Error = Arguments[Index] == nullptr ? EJsonCallError::UnconvertibleArgument
																 : SetArgument(Parameter, *Arguments[Index], Parameter.ContainerPtrToValuePtr(Block.GetData()));
		// Returning from inside the loop means a bad later argument stops the call even though
		// earlier ones are already in the block. The index in the message counts from zero.
		if (Error != EJsonCallError::None)
		{
			return Fail(Error, FStringUtils::Printf("%s: argument %d (%s, %s) does not take the value given", Function->GetName().c_str(),
								   static_cast<int32>(Index), Parameter.GetName().c_str(), Parameter.GetCPPType().c_str()));
		}
	}
	Object->ProcessEvent(Function, Block.GetData());

	FProperty* Return = Function->GetReturnProperty();
	if (Return == nullptr)
	{
		return FJsonCallResult{EJsonCallError::None, std::string(), std::make_shared<FJsonValueNull>()};
	}
	// Zero for both flag sets filters no field out, and SkipStandardizeCase keeps struct field
	// names as declared.
	std::shared_ptr<FJsonValue> Value = FJsonObjectConverter::UPropertyToJsonValue(Return, Return->ContainerPtrToValuePtr(Block.GetData()), 0, 0,
		nullptr, nullptr, EJsonObjectConversionFlags::SkipStandardizeCase);
	// The function has already run at this point, so this error, unlike those above, does not mean
	// that nothing happened.
	if (Value == nullptr)
	{
		return Fail(EJsonCallError::UnsupportedParameter, Function->GetName() + " returns a value that has no JSON form");
	}
	return FJsonCallResult{EJsonCallError::None, std::string(), std::move(Value)};
}

const char* FJsonFunctionCall::GetErrorName(EJsonCallError Error)
{
	switch (Error)
	{
	case EJsonCallError::None: return "None";
	case EJsonCallError::NoObject: return "NoObject";
	case EJsonCallError::UnknownFunction: return "UnknownFunction";
	case EJsonCallError::WrongArgumentCount: return "WrongArgumentCount";
	case EJsonCallError::UnconvertibleArgument: return "UnconvertibleArgument";
	case EJsonCallError::UnsupportedParameter: return "UnsupportedParameter";
	}
	// Reached only by a value outside the enumerators. The switch has no default, which lets a
	// compiler warn when a new enumerator lacks a case.
	return "Unknown";
}
