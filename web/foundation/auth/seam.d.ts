declare module '@brambleworth/auth-sdk' {
  export const authSdk: import('./types').AuthSdk;
}
