#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, this thread meets file permissions as any user does, even when the tests run as root.
/// A folder without write permission then refuses its files, as on a participant's machine.
class WithoutFileRights {
public:
    WithoutFileRights() {
        syscall(SYS_capget, &header, before);
        __user_cap_data_struct lowered[2] = {before[0], before[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH | 1U << CAP_FOWNER);
        syscall(SYS_capset, &header, lowered);
    }
    WithoutFileRights(const WithoutFileRights&) = delete;
    ~WithoutFileRights() { syscall(SYS_capset, &header, before); }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[2] = {};
};
