#include "CrdtLib/wefta/ItemSlabs.h"

#include "CrdtLib/wefta/AddressSanitizer.h"
#include "CrdtLib/wefta/Item.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if WEFTA_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define WEFTA_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define WEFTA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define WEFTA_POISON(address, size) ((void)(address), (void)(size))
#define WEFTA_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace wefta::item_slabs
{
	namespace
	{
		constexpr size_t slot_size = sizeof(Item);
		// A slab is aligned to its size, so a slot finds its slab by rounding its address down.
		constexpr size_t slab_size = 32 * 1024;
		constexpr size_t header_size = alignof(std::max_align_t) > 64 ? alignof(std::max_align_t) : 64;
		constexpr size_t slots_per_slab = (slab_size - header_size) / slot_size;
		static_assert(slot_size % alignof(Item) == 0);

		struct Slab
		{
			// Slots handed out and not returned, plus one while a thread still hands out from it.
			std::atomic<size_t> held{1};
		};
		static_assert(sizeof(Slab) <= header_size);

		Slab* slab_of(void* slot)
		{
			return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(slot) & ~(slab_size - 1));
		}

		void drop(Slab* slab)
		{
			if (slab->held.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				slab->~Slab();
				WEFTA_UNPOISON(slab, slab_size);
				std::free(slab);
			}
		}

		// The slab a thread hands slots out of, and the freed slots it reuses first.
		struct ThreadSlots
		{
			static constexpr size_t reuse_limit = 4096;
			Slab* open = nullptr;
			size_t next = 0;
			std::vector<void*> reuse;

			~ThreadSlots()
			{
				for (void* slot : reuse)
				{
					drop(slab_of(slot));
				}
				if (open)
				{
					drop(open);
				}
			}

			void* take()
			{
				if (!reuse.empty())
				{
					void* slot = reuse.back();
					reuse.pop_back();
					WEFTA_UNPOISON(slot, slot_size);
					return slot;
				}
				if (!open || next == slots_per_slab)
				{
					open_slab();
				}
				void* slot = reinterpret_cast<char*>(open) + header_size + next * slot_size;
				++next;
				open->held.fetch_add(1, std::memory_order_relaxed);
				WEFTA_UNPOISON(slot, slot_size);
				return slot;
			}

			void give_back(void* slot)
			{
				WEFTA_POISON(slot, slot_size);
				if (reuse.size() < reuse_limit)
				{
					reuse.push_back(slot);
					return;
				}
				drop(slab_of(slot));
			}

		private:
			void open_slab()
			{
				if (open)
				{
					drop(open);
				}
				void* memory = std::aligned_alloc(slab_size, slab_size);
				if (!memory)
				{
					throw std::bad_alloc();
				}
				open = new (memory) Slab();
				next = 0;
				WEFTA_POISON(reinterpret_cast<char*>(memory) + header_size, slab_size - header_size);
			}
		};

		// Items freed while a thread's other objects are destroyed after its slots go straight back
		// to their slabs; one made then gets a slab of its own.
		thread_local bool slots_gone = false;

		struct ThreadSlotsOwner
		{
			ThreadSlots slots;
			~ThreadSlotsOwner() { slots_gone = true; }
		};

		ThreadSlots& thread_slots()
		{
			thread_local ThreadSlotsOwner owner;
			return owner.slots;
		}

		void* lone_slot()
		{
			void* memory = std::aligned_alloc(slab_size, slab_size);
			if (!memory)
			{
				throw std::bad_alloc();
			}
			new (memory) Slab();
			return reinterpret_cast<char*>(memory) + header_size;
		}
	}

	void* allocate(size_t size)
	{
		if (size != slot_size)
		{
			return ::operator new(size);
		}
		if (slots_gone)
		{
			return lone_slot();
		}
		return thread_slots().take();
	}

	void release(void* memory, size_t size)
	{
		if (!memory)
		{
			return;
		}
		if (size != slot_size)
		{
			::operator delete(memory);
			return;
		}
		if (slots_gone)
		{
			drop(slab_of(memory));
			return;
		}
		thread_slots().give_back(memory);
	}
}
