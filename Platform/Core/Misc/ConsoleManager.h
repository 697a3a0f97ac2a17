// The console variable registry: variables are found by name (ASCII case-insensitive) and set
// by text with a priority; a lower priority never overrides a value set with a higher one.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <functional>
#include <string>
#include <string_view>

enum EConsoleVariableFlags : uint32
{
	ECVF_Default = 0x0,
	ECVF_Cheat = 0x1,
	// The console may not change it; code still can.
	ECVF_ReadOnly = 0x4,
	// Created by a set-by-name of a variable nobody registered (an engine variable we do not model).
	ECVF_CreatedFromIni = 0x10,
	ECVF_RenderThreadSafe = 0x20,
	ECVF_Scalability = 0x40,
	ECVF_ScalabilityGroup = 0x80,
	ECVF_FlagMask = 0x00ffffff,

	// Who set the current value, lowest priority first.
	ECVF_SetByConstructor = 0x00000000,
	ECVF_SetByScalability = 0x01000000,
	ECVF_SetByGameSetting = 0x02000000,
	ECVF_SetByProjectSetting = 0x03000000,
	ECVF_SetBySystemSettingsIni = 0x04000000,
	ECVF_SetByDeviceProfile = 0x05000000,
	ECVF_SetByConsoleVariablesIni = 0x06000000,
	ECVF_SetByCommandline = 0x07000000,
	ECVF_SetByCode = 0x08000000,
	ECVF_SetByConsole = 0x09000000,
	ECVF_SetByMask = 0xff000000,
};

constexpr EConsoleVariableFlags operator|(EConsoleVariableFlags A, EConsoleVariableFlags B)
{
	return static_cast<EConsoleVariableFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

constexpr EConsoleVariableFlags operator&(EConsoleVariableFlags A, EConsoleVariableFlags B)
{
	return static_cast<EConsoleVariableFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

class IConsoleVariable
{
public:
	virtual ~IConsoleVariable() = default;

	// Applies the text when SetBy has at least the priority of the current value; returns whether
	// the value was taken. Text that does not read as the variable's type changes nothing.
	virtual bool Set(std::string_view InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) = 0;
	bool Set(const char* InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { return Set(std::string_view(InValue), SetBy); }
	bool Set(const std::string& InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { return Set(std::string_view(InValue), SetBy); }
	bool Set(int32 InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	bool Set(bool InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);
	bool Set(float InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode);

	virtual int32 GetInt() const = 0;
	virtual float GetFloat() const = 0;
	virtual bool GetBool() const = 0;
	virtual std::string GetString() const = 0;

	virtual const std::string& GetHelp() const = 0;
	// The registration flags together with the priority of whoever set the current value.
	virtual EConsoleVariableFlags GetFlags() const = 0;
};

class IConsoleManager
{
public:
	static IConsoleManager& Get();

	virtual ~IConsoleManager() = default;

	// Null when no variable of that name exists.
	virtual IConsoleVariable* FindConsoleVariable(std::string_view Name) const = 0;
	// As FindConsoleVariable, but a name nobody registered gets a plain text variable, so that
	// engine variables we do not model can be set and read back.
	virtual IConsoleVariable* FindOrAddConsoleVariable(std::string_view Name) = 0;
	// FindOrAddConsoleVariable(Name)->Set(Value, SetBy).
	virtual bool SetConsoleVariable(std::string_view Name, std::string_view Value, EConsoleVariableFlags SetBy) = 0;

	// "name value" sets an existing variable with the console's priority; "name" alone only
	// reports whether it exists. Returns false when the first word names no variable.
	virtual bool ProcessUserConsoleInput(std::string_view Input) = 0;

	// Every variable with the name it was registered under, in case-insensitive name order.
	virtual void ForEachConsoleVariable(const std::function<void(const std::string& Name, IConsoleVariable& Variable)>& Visitor) const = 0;

	// Used by TAutoConsoleVariable; registering a name twice is a programming error and stops the program.
	virtual void RegisterConsoleVariable(std::string_view Name, IConsoleVariable& Variable) = 0;
	virtual void UnregisterConsoleVariable(IConsoleVariable& Variable) = 0;
};
