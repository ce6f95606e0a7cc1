import { ThemeProvider } from '@mui/material/styles';
import { useEffect, useState } from 'react';
import { Toaster } from 'react-hot-toast';
import { Provider } from 'react-redux';
import { RouterProvider, type createBrowserRouter } from 'react-router';
import { AuthProvider } from '../auth/sdk';
import { BugReportModal } from '../bugReport';
import { settings } from '../config/settings';
import type { AppStore } from '../store';
import { startSupportWidget } from '../support';
import { appTheme } from './theme';

type AppRouter = ReturnType<typeof createBrowserRouter>;

export const TOAST_DURATION_MS = 3000;

/**
 * The root component. The toaster and the bug-report dialog sit inside the
 * store but beside sign-in, theme and router, so they need none of them.
 */
export function App({ store, router }: { store: AppStore; router: AppRouter }) {
  const [bugReportOpen, setBugReportOpen] = useState(false);

  useEffect(() => {
    startSupportWidget();
  }, []);

  useEffect(() => {
    const openBugReport = (event: KeyboardEvent) => {
      if (event.ctrlKey && event.key === 'b') {
        event.preventDefault();
        setBugReportOpen(true);
      }
    };
    window.addEventListener('keydown', openBugReport);
    return () => window.removeEventListener('keydown', openBugReport);
  }, []);

  return (
    <Provider store={store}>
      <AuthProvider projectId={settings.signInProjectId}>
        <ThemeProvider theme={appTheme}>
          <RouterProvider router={router} />
        </ThemeProvider>
      </AuthProvider>
      <Toaster
        position="top-right"
        toastOptions={{ duration: TOAST_DURATION_MS, style: { background: '#333', color: '#fff' } }}
      />
      <BugReportModal isOpen={bugReportOpen} onClose={() => setBugReportOpen(false)} />
    </Provider>
  );
}
