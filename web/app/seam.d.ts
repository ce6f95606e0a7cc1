declare module '@brambleworth/analytics' {
  export const AnalyticsProvider: import('react').ComponentType<{ children?: import('react').ReactNode }>;
}
