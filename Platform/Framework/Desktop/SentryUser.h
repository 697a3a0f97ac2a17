// USentryUser: the crash reporter's user record as an object, so that whoever reports the user can
// keep it alive by reference; the reporter itself takes the plain record.
#pragma once

#include "Platform/Framework/Desktop/CrashReporter.h"
#include "Platform/Object/Object.h"

#include <string>

class USentryUser : public UObject
{
	DECLARE_CLASS(USentryUser, UObject)

public:
	void SetId(std::string InId) { Record.Id = std::move(InId); }
	void SetUsername(std::string InName) { Record.UserName = std::move(InName); }
	void SetEmail(std::string InEmail) { Record.Email = std::move(InEmail); }
	const FSentryUser& GetRecord() const { return Record; }

private:
	FSentryUser Record;
};
