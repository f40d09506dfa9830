#pragma once

/// The markers that frame the blocks of one task variant.
struct BlockCodes {
    int start;
    int pause;
    int resume;
    int exit;

    template <typename Config>
    static constexpr BlockCodes Of() {
        using LSL = Config::LSL;
        return {LSL::BLOCK_START, LSL::GAME_PAUSE, LSL::GAME_RESUME, LSL::BLOCK_END};
    }
};
