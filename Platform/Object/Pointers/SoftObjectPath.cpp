/*
 * Turns objects into path names and back, and compares and hashes those names.
 */
#include "Platform/Object/Pointers/SoftObjectPath.h"

#include "Platform/Core/Hash/StringHash.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/ObjectGlobals.h"

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
	: Path(Object ? Object->GetPathName() : std::string())
{
}

UObject* FSoftObjectPath::ResolveObject() const
{
	return Path.empty() ? nullptr : StaticFindObject(nullptr, nullptr, Path);
}

bool operator==(const FSoftObjectPath& A, const FSoftObjectPath& B)
{
	return FStringUtils::Equals(A.Path, B.Path, ESearchCase::IgnoreCase);
}

uint32 GetTypeHash(const FSoftObjectPath& Value)
{
	// Lowered first because equality ignores case: "/Game/A" and "/game/a" are equal, so they must
	// hash alike.
	return GetTypeHash(FStringUtils::ToLower(Value.Path));
}
