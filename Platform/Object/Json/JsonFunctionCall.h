// FJsonFunctionCall: how outside script calls a reflected function of an object: by name, with
// its arguments as a JSON array in parameter order. String parameters take JSON strings, boolean
// parameters JSON booleans, floating-point parameters JSON numbers and integer parameters JSON
// numbers that are whole and within the parameter's range. The result is the return value as JSON
// (a struct as an object keyed by its field names as declared; null for a function without one).
// A call that cannot be made (no such function, a wrong number of arguments, an argument that does
// not convert, a parameter of another kind) calls nothing and names its error.
#pragma once

#include "Platform/Json/JsonValue.h"

#include <memory>
#include <string>
#include <string_view>

class UObject;

enum class EJsonCallError : uint8
{
	None,
	NoObject,
	UnknownFunction,
	WrongArgumentCount,
	UnconvertibleArgument,
	UnsupportedParameter,
};

struct [[nodiscard]] FJsonCallResult
{
	EJsonCallError Error = EJsonCallError::None;
	// What went wrong, naming the function and the argument; empty on success.
	std::string Message;
	// The return value; the JSON null for a function without one, null on failure.
	std::shared_ptr<FJsonValue> Value;

	bool Succeeded() const { return Error == EJsonCallError::None; }
};

class FJsonFunctionCall
{
public:
	static FJsonCallResult Call(UObject* Object, std::string_view FunctionName, const FJsonValueArrayType& Arguments);
	// "UnknownFunction", "WrongArgumentCount", ...
	static const char* GetErrorName(EJsonCallError Error);
};
