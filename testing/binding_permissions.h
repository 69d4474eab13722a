#pragma once

// File permissions that bind the test, the superuser's too: a test of a file
// that may not be read or written (mode 0200, a folder that may not be
// searched) runs where the tests run as root. For the object's lifetime the
// calling thread gives up the capabilities that pass over permissions
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) from its effective set, and takes
// them back after; they stay permitted, so nothing else changes.

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace calyx::testing {

class BindingPermissions {
public:
    BindingPermissions() {
        if (::geteuid() != 0) {
            m_binding = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        m_binding = m_dropped;
    }
    ~BindingPermissions() {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    BindingPermissions(const BindingPermissions&) = delete;
    BindingPermissions& operator=(const BindingPermissions&) = delete;

    // Whether permissions bind now; a test that needs them skips otherwise.
    bool binding() const { return m_binding; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
    bool m_binding = false;
};

// Makes permissions bind the programs that the calling thread starts from
// now on, the superuser's too (an exec as root otherwise takes back every
// capability): drops CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the
// thread's bounding set, for good. Only for a thread or process of the
// test's own that ends after (a forked child, a std::thread). False where
// it cannot.
inline bool BindPermissionsForPrograms() {
    if (::geteuid() != 0)
        return true;
    return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

}  // namespace calyx::testing
