import { createTheme } from '@mui/material/styles';

const primary = '#6b4fbb';
const primaryHover = '#563d99';
const white = '#ffffff';

export const appTheme = createTheme({
  palette: {
    mode: 'dark',
    background: { default: '#1a1625', paper: '#1a1625' },
    primary: { main: primary, dark: primaryHover },
    text: { primary: white, secondary: white, disabled: white },
  },
  components: {
    MuiButton: {
      styleOverrides: {
        root: { textTransform: 'none' },
        contained: ({ theme }) => ({
          backgroundColor: primary,
          color: theme.palette.text.primary,
          '&:hover': { backgroundColor: primaryHover },
          '&.Mui-disabled': { backgroundColor: 'rgba(107, 79, 187, 0.5)', color: theme.palette.text.disabled },
        }),
        outlined: {
          borderColor: primary,
          color: white,
          '&:hover': { borderColor: primaryHover, backgroundColor: 'rgba(107, 79, 187, 0.1)' },
        },
      },
    },
    MuiListItemButton: {
      styleOverrides: {
        root: { '&:hover': { backgroundColor: primary } },
      },
    },
  },
});
