// What web/app and web/spaces take from web/workspace: its slices (snapshots,
// exercise, threads) for the store and the workspace the space page opens.
export {};
