// FSoftObjectPath: an object named by its path name, resolved when asked. The empty path names no
// object; paths compare ignoring ASCII case.
#pragma once

#include "Platform/Core/Hash/TypeHash.h"

#include <string>

class UObject;

class FSoftObjectPath
{
public:
	FSoftObjectPath() = default;
	explicit FSoftObjectPath(std::string InPath)
		: Path(std::move(InPath))
	{
	}
	FSoftObjectPath(const UObject* Object);

	const std::string& ToString() const { return Path; }
	bool IsNull() const { return Path.empty(); }
	bool IsValid() const { return !Path.empty(); }
	void Reset() { Path.clear(); }

	// The object at the path if it exists now.
	UObject* ResolveObject() const;

	friend bool operator==(const FSoftObjectPath& A, const FSoftObjectPath& B);
	friend uint32 GetTypeHash(const FSoftObjectPath& Value);

private:
	std::string Path;
};

// TSoftObjectPtr<T>: a soft path that resolves to an object of T.
template <typename T>
class TSoftObjectPtr
{
public:
	TSoftObjectPtr() = default;
	TSoftObjectPtr(const T* Object)
		: SoftPath(Object)
	{
	}
	explicit TSoftObjectPtr(FSoftObjectPath InPath)
		: SoftPath(std::move(InPath))
	{
	}

	T* Get() const;
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPath; }
	FSoftObjectPath& GetSoftObjectPathRef() { return SoftPath; }
	bool IsNull() const { return SoftPath.IsNull(); }

	friend bool operator==(const TSoftObjectPtr& A, const TSoftObjectPtr& B) { return A.SoftPath == B.SoftPath; }
	friend uint32 GetTypeHash(const TSoftObjectPtr& Value) { return GetTypeHash(Value.SoftPath); }

private:
	FSoftObjectPath SoftPath;
};

#include "Platform/Object/Casts.h"

template <typename T>
T* TSoftObjectPtr<T>::Get() const
{
	return Cast<T>(SoftPath.ResolveObject());
}
