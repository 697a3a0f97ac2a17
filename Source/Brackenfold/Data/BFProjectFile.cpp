/*
 * Moves a file's bytes between disk and memory without regard to their format. WriteAll keeps a
 * strict order: permissions, data, fsync, close, then rename. The data is flushed before the new
 * file takes the target's name, so an interrupted save does not leave a half-written target.
 */
#include "Source/Brackenfold/Data/BFProjectFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace BFProjectFile
{
std::optional<std::vector<uint8>> ReadAll(const std::string& Path)
{
	// On some platforms a directory opens as a stream, so it is ruled out first.
	std::error_code Error;
	if (std::filesystem::is_directory(Path, Error))
	{
		return std::nullopt;
	}
	std::ifstream File(Path, std::ios::binary);
	if (!File)
	{
		return std::nullopt;
	}
	std::vector<uint8> Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
	if (File.bad())
	{
		return std::nullopt;
	}
	return Bytes;
}

namespace
{
bool WriteFully(int Descriptor, const std::vector<uint8>& Bytes)
{
	std::size_t Written = 0;
	while (Written < Bytes.size())
	{
		const ssize_t Step = ::write(Descriptor, Bytes.data() + Written, Bytes.size() - Written);
		// write may accept only part of the data: of 10 bytes it may take 4, and the next round
		// offers the other 6. Zero counts as failure, or the loop might never end.
		if (Step <= 0)
		{
			return false;
		}
		Written += static_cast<std::size_t>(Step);
	}
	return true;
}

// The temporary file is made private; the saved file keeps the target's permissions, or gets those
// of a newly made file.
bool TakeTargetPermissions(int Descriptor, const std::string& Path)
{
	struct stat Target;
	if (::stat(Path.c_str(), &Target) == 0)
	{
		return ::fchmod(Descriptor, Target.st_mode & 07777) == 0;
	}
	// The mask can only be read by setting it, hence the second call to put it back. A mask of 022
	// gives 0644.
	const mode_t Mask = ::umask(0);
	::umask(Mask);
	return ::fchmod(Descriptor, 0666 & ~Mask) == 0;
}
}

bool WriteAll(const std::string& Path, const std::vector<uint8>& Bytes)
{
	// Being in the same directory keeps the rename within one file system. mkstemp writes the
	// actual name into this string.
	std::string Temporary = Path + ".XXXXXX";
	const int Descriptor = ::mkstemp(Temporary.data());
	if (Descriptor < 0)
	{
		return false;
	}
	const bool bWritten = TakeTargetPermissions(Descriptor, Path) && WriteFully(Descriptor, Bytes) && ::fsync(Descriptor) == 0;
	// Closed even after a failed write; close can itself report a write error.
	const bool bClosed = ::close(Descriptor) == 0;
	if (!bWritten || !bClosed || std::rename(Temporary.c_str(), Path.c_str()) != 0)
	{
		std::remove(Temporary.c_str());
		return false;
	}
	return true;
}
}
